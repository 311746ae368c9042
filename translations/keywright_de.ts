<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Keywright</source>
        <extracomment>caption of dialog 100</extracomment>
        <translation>Über Keywright</translation>
    </message>
    <message>
        <source>Keywright icon</source>
        <extracomment>icon 128, what a screen reader calls it</extracomment>
        <translation>Keywright-Symbol</translation>
    </message>
    <message>
        <source>Keywright version 2.1</source>
        <extracomment>label</extracomment>
        <translation>Keywright Version 2.1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>1 button</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Link: the Brindlewick web site</source>
        <extracomment>1026 accessible name</extracomment>
        <translation>Link: die Website von Brindlewick</translation>
    </message>
    <message>
        <source>Opens brindlewick.example in your web browser</source>
        <extracomment>1026 accessible description</extracomment>
        <translation>Öffnet brindlewick.example in Ihrem Webbrowser</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write the %1: %2</source>
        <extracomment>an output that could not be written: %1 what (help, version, strength, passwords), %2 the system&apos;s reason</extracomment>
        <translation>Schreiben fehlgeschlagen (%1): %2</translation>
    </message>
    <message>
        <source>help</source>
        <extracomment>what could not be written</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>version</source>
        <extracomment>what could not be written</extracomment>
        <translation>Version</translation>
    </message>
    <message>
        <source>strength</source>
        <extracomment>what could not be written</extracomment>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>passwords</source>
        <extracomment>what could not be written</extracomment>
        <translation>Passwörter</translation>
    </message>
    <message>
        <source>With --generate: how many passwords, 1 to %1 (default: the stored quantity).</source>
        <extracomment>--help: the count N; %1 the largest</extracomment>
        <translation>Mit --generate: wie viele Passwörter, 1 bis %1 (Standard: die gespeicherte Anzahl).</translation>
    </message>
    <message>
        <source>--generate and --strength cannot be combined</source>
        <extracomment>error</extracomment>
        <translation>--generate und --strength lassen sich nicht kombinieren</translation>
    </message>
    <message>
        <source>nothing to do: give --generate or --strength (see --help)</source>
        <extracomment>error</extracomment>
        <translation>nichts zu tun: --generate oder --strength angeben (siehe --help)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>error: %1 the argument</extracomment>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>error: %1 the option</extracomment>
        <translation>Fehlender Wert nach „%1“.</translation>
    </message>
    <message>
        <source>%1 is an option of the window; it cannot be combined with the command line&apos;s options</source>
        <extracomment>error: %1 the option</extracomment>
        <translation>%1 ist eine Option des Fensters; sie lässt sich nicht mit den Optionen der Befehlszeile kombinieren</translation>
    </message>
    <message>
        <source>--classes takes letters from u, l, n and s, not &apos;%1&apos;</source>
        <extracomment>error: %1 the value given</extracomment>
        <translation>--classes nimmt Buchstaben aus u, l, n und s, nicht „%1“</translation>
    </message>
    <message>
        <source>--own cannot hold control characters</source>
        <extracomment>error</extracomment>
        <translation>--own darf keine Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>--pronounce takes 0, 1 or 2, not &apos;%1&apos;</source>
        <extracomment>error: %1 the value given</extracomment>
        <translation>--pronounce nimmt 0, 1 oder 2, nicht „%1“</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 1 to %2, not &apos;%3&apos;</source>
        <extracomment>error: %1 the option, %2 the largest number, %3 the value given</extracomment>
        <translation>%1 nimmt eine ganze Zahl von 1 bis %2, nicht „%3“</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>--help: --help</extracomment>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <extracomment>--help: --version</extracomment>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Print N passwords, one per line, each different from the others.</source>
        <extracomment>--help: --generate</extracomment>
        <translation>N Passwörter ausgeben, eines je Zeile, jedes von den anderen verschieden.</translation>
    </message>
    <message>
        <source>Print the entropy of one password and its guessing floor (the bits of its most likely value).</source>
        <extracomment>--help: --strength</extracomment>
        <translation>Die Entropie eines Passworts und seine Untergrenze beim Raten ausgeben (die Bits seines wahrscheinlichsten Werts).</translation>
    </message>
    <message>
        <source>Characters per password, 1 to %1.</source>
        <extracomment>--help: --length; %1 the largest</extracomment>
        <translation>Zeichen je Passwort, 1 bis %1.</translation>
    </message>
    <message>
        <source>Own symbols to draw from as well (spaces and commas are left out); empty for none.</source>
        <extracomment>--help: --own</extracomment>
        <translation>Zusätzlich eigene Zeichen, aus denen gezogen wird (Leerzeichen und Kommas werden weggelassen); leer für keine.</translation>
    </message>
    <message>
        <source>Leave out easily confused symbols (!1Il0Oo^,.).</source>
        <extracomment>--help: --exclude-dubious</extracomment>
        <translation>Leicht verwechselbare Zeichen weglassen (!1Il0Oo^,.).</translation>
    </message>
    <message>
        <source>Pronounceable: 0 off, 1 never three non-vowels in a row, 2 vowels and non-vowels in turn.</source>
        <extracomment>--help: --pronounce</extracomment>
        <translation>Aussprechbar: 0 aus, 1 nie drei Nicht-Vokale hintereinander, 2 Vokale und Nicht-Vokale im Wechsel.</translation>
    </message>
    <message>
        <source>Every class chosen (upper case, lower case, numerals, special symbols, own symbols) appears at least once in each password; the passwords are as likely as without the option among those that hold them all.</source>
        <extracomment>--help: --every-class</extracomment>
        <translation>Jede gewählte Klasse (Großbuchstaben, Kleinbuchstaben, Ziffern, Sonderzeichen, eigene Zeichen) kommt in jedem Passwort mindestens einmal vor; unter den Passwörtern, die alle enthalten, ist jedes so wahrscheinlich wie ohne die Option.</translation>
    </message>
    <message numerus="yes">
        <source>--every-class asks for %n classes, more than the length of %1</source>
        <extracomment>why no password can be made: %n the classes asked for, %1 the length</extracomment>
        <translation>
            <numerusform>--every-class verlangt %n Klasse, mehr als die Länge von %1</numerusform>
            <numerusform>--every-class verlangt %n Klassen, mehr als die Länge von %1</numerusform>
        </translation>
    </message>
    <message>
        <source>--every-class asks for an own symbol, and every own symbol is easily confused and left out</source>
        <extracomment>why no password can be made</extracomment>
        <translation>--every-class verlangt ein eigenes Zeichen, und jedes eigene Zeichen ist leicht verwechselbar und wird weggelassen</translation>
    </message>
    <message>
        <source>with these options no password can hold every class that --every-class asks for (see --pronounce and --length)</source>
        <extracomment>why no password can be made</extracomment>
        <translation>mit diesen Optionen kann kein Passwort jede Klasse enthalten, die --every-class verlangt (siehe --pronounce und --length)</translation>
    </message>
    <message>
        <source>the stored length is %1 (give --length)</source>
        <extracomment>why no password can be made: %1 the stored length</extracomment>
        <translation>die gespeicherte Länge ist %1 (--length angeben)</translation>
    </message>
    <message>
        <source>the own symbols are all left out (spaces, commas and control characters are never drawn) and no character class is chosen</source>
        <extracomment>why no password can be made</extracomment>
        <translation>die eigenen Zeichen werden alle weggelassen (Leerzeichen, Kommas und Steuerzeichen werden nie gezogen) und keine Zeichenklasse ist gewählt</translation>
    </message>
    <message>
        <source>no character class is chosen and there are no own symbols (see --classes and --own)</source>
        <extracomment>why no password can be made</extracomment>
        <translation>keine Zeichenklasse ist gewählt und es gibt keine eigenen Zeichen (siehe --classes und --own)</translation>
    </message>
    <message>
        <source>every symbol to draw from is easily confused, and easily confused symbols are left out</source>
        <extracomment>why no password can be made</extracomment>
        <translation>jedes Zeichen, aus dem gezogen wird, ist leicht verwechselbar, und leicht verwechselbare Zeichen werden weggelassen</translation>
    </message>
    <message>
        <source>the stored quantity is %1 (give the count after --generate)</source>
        <extracomment>why no password can be made: %1 the stored quantity</extracomment>
        <translation>die gespeicherte Anzahl ist %1 (die Anzahl nach --generate angeben)</translation>
    </message>
    <message>
        <source>the arguments must be UTF-8</source>
        <extracomment>error</extracomment>
        <translation>die Argumente müssen UTF-8 sein</translation>
    </message>
    <message>
        <source>no password can be made: </source>
        <extracomment>error: the reason follows</extracomment>
        <translation>es kann kein Passwort erzeugt werden: </translation>
    </message>
    <message>
        <source>Too many collisions. Please adjust password settings: a) increase password length or password structure; b) decrease number of generated passwords.</source>
        <extracomment>error after --generate</extracomment>
        <translation>Zu viele Kollisionen. Bitte passen Sie die Einstellungen an: a) längere Passwörter oder mehr Zeichenarten wählen; b) weniger Passwörter erzeugen.</translation>
    </message>
    <message>
        <source>SYMBOLS</source>
        <extracomment>--help: what --own takes</extracomment>
        <translation>SYMBOLE</translation>
    </message>
    <message>
        <source>Keywright makes random passwords. Without arguments it opens its window, as it does
with nothing but Qt&apos;s window options (-platform, -display, -style, -stylesheet,
-geometry, -qwindowgeometry, -reverse, -session and the others Qt reads, with one
dash or two), which cannot be combined with the options below.

With --generate or --strength it uses the options stored by the window, which the
options below change for this run only. Only --save-preset and --delete-preset write
to the settings file, in a group of their own.</source>
        <extracomment>--help: the description, lines of at most 90 characters</extracomment>
        <translation>Keywright erzeugt Zufallspasswörter. Ohne Argumente öffnet es sein Fenster, ebenso
nur mit Qts Fensteroptionen (-platform, -display, -style, -stylesheet, -geometry,
-qwindowgeometry, -reverse, -session und den übrigen, die Qt liest, mit einem oder
zwei Bindestrichen), die sich nicht mit den folgenden Optionen kombinieren lassen.

Mit --generate oder --strength gelten die vom Fenster gespeicherten Optionen, die die
folgenden Optionen nur für diesen Lauf ändern. Nur --save-preset und --delete-preset
schreiben in die Einstellungsdatei, in eine eigene Gruppe.</translation>
    </message>
    <message>
        <source>it holds more than drawing options</source>
        <extracomment>why a stored preset cannot be used</extracomment>
        <translation>sie enthält mehr als Optionen zum Erzeugen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot name a preset: use 1 to 64 letters, digits, &apos;-&apos;, &apos;_&apos; or &apos;.&apos;</source>
        <extracomment>error: %1 the name given</extracomment>
        <translation>„%1“ kann keine Vorgabe benennen: 1 bis 64 Buchstaben, Ziffern, „-“, „_“ oder „.“ verwenden</translation>
    </message>
    <message>
        <source>the preset could not be stored in %1</source>
        <extracomment>error: %1 the settings file</extracomment>
        <translation>die Vorgabe konnte nicht in %1 gespeichert werden</translation>
    </message>
    <message>
        <source>Use the options stored under NAME; options given beside it win.</source>
        <extracomment>--help: --preset</extracomment>
        <translation>Die unter NAME gespeicherten Optionen verwenden; daneben angegebene Optionen haben Vorrang.</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>--help: what the preset options take</extracomment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Store the drawing options given (classes, length, own symbols, and the others below) under NAME, in the settings file.</source>
        <extracomment>--help: --save-preset</extracomment>
        <translation>Die angegebenen Optionen zum Erzeugen (Klassen, Länge, eigene Zeichen und die übrigen unten) unter NAME in der Einstellungsdatei speichern.</translation>
    </message>
    <message>
        <source>Delete the preset NAME.</source>
        <extracomment>--help: --delete-preset</extracomment>
        <translation>Die Vorgabe NAME löschen.</translation>
    </message>
    <message>
        <source>List the stored presets, one a line with its options.</source>
        <extracomment>--help: --presets</extracomment>
        <translation>Die gespeicherten Vorgaben auflisten, eine pro Zeile mit ihren Optionen.</translation>
    </message>
    <message>
        <source>%1 takes no other option</source>
        <extracomment>error: %1 the option</extracomment>
        <translation>%1 nimmt keine weitere Option</translation>
    </message>
    <message>
        <source>damaged (%1)</source>
        <extracomment>--presets: a preset that cannot be read; %1 why</extracomment>
        <translation>beschädigt (%1)</translation>
    </message>
    <message>
        <source>presets</source>
        <extracomment>what could not be written</extracomment>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Preset %1 stored: %2</source>
        <extracomment>after --save-preset: %1 the name, %2 the options stored</extracomment>
        <translation>Vorgabe %1 gespeichert: %2</translation>
    </message>
    <message>
        <source>no preset is named &apos;%1&apos; (see --presets)</source>
        <extracomment>error: %1 the name given</extracomment>
        <translation>keine Vorgabe heißt „%1“ (siehe --presets)</translation>
    </message>
    <message>
        <source>the preset &apos;%1&apos; cannot be used: %2 (store it again with --save-preset, or --delete-preset it)</source>
        <extracomment>error: %1 the preset&apos;s name, %2 why it cannot be used</extracomment>
        <translation>die Vorgabe „%1“ ist nicht verwendbar: %2 (mit --save-preset neu speichern oder mit --delete-preset löschen)</translation>
    </message>
    <message>
        <source>its stored text is not a list of options</source>
        <extracomment>why a stored preset cannot be used</extracomment>
        <translation>ihr gespeicherter Text ist keine Liste von Optionen</translation>
    </message>
    <message>
        <source>upper case</source>
        <extracomment>a class that --exclude empties</extracomment>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>lower case</source>
        <extracomment>a class that --exclude empties</extracomment>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>numerals</source>
        <extracomment>a class that --exclude empties</extracomment>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>special symbols</source>
        <extracomment>a class that --exclude empties</extracomment>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>own symbols</source>
        <extracomment>a class that --exclude empties</extracomment>
        <translation>eigenen Zeichen</translation>
    </message>
    <message>
        <source>--exclude leaves no character of the %1</source>
        <extracomment>why no password can be made: %1 the class</extracomment>
        <translation>--exclude lässt von den %1 kein Zeichen übrig</translation>
    </message>
    <message>
        <source>--exclude leaves the pronounceable rules without the vowels or the non-vowels they need</source>
        <extracomment>why no password can be made</extracomment>
        <translation>--exclude lässt den Regeln für Aussprechbares nicht die Vokale oder Nichtvokale, die sie brauchen</translation>
    </message>
    <message>
        <source>a property name is missing</source>
        <extracomment>--rules: what is wrong in the rules text</extracomment>
        <translation>ein Eigenschaftsname fehlt</translation>
    </message>
    <message>
        <source>&apos;:&apos; is missing after &apos;%1&apos;</source>
        <extracomment>--rules: %1 the property&apos;s name</extracomment>
        <translation>nach „%1“ fehlt „:“</translation>
    </message>
    <message>
        <source>a class is missing</source>
        <extracomment>--rules: where a class such as upper or [abc] should stand</extracomment>
        <translation>eine Klasse fehlt</translation>
    </message>
    <message>
        <source>unknown class &apos;%1&apos; (upper, lower, digit, special, ascii-printable, unicode or a set in [ ])</source>
        <extracomment>--rules: %1 the name given; the names stay in English</extracomment>
        <translation>unbekannte Klasse „%1“ (upper, lower, digit, special, ascii-printable, unicode oder eine Menge in [ ])</translation>
    </message>
    <message>
        <source>&apos;[&apos; is not closed by &apos;]&apos;</source>
        <extracomment>--rules</extracomment>
        <translation>„[“ wird nicht mit „]“ geschlossen</translation>
    </message>
    <message>
        <source>&apos;-&apos; may stand only first in a set</source>
        <extracomment>--rules</extracomment>
        <translation>„-“ darf in einer Menge nur als erstes Zeichen stehen</translation>
    </message>
    <message>
        <source>the set holds no ASCII printable character (&apos;]&apos; may stand only last)</source>
        <extracomment>--rules</extracomment>
        <translation>die Menge enthält kein druckbares ASCII-Zeichen („]“ darf nur als letztes stehen)</translation>
    </message>
    <message>
        <source>a whole number is missing, not &apos;%1&apos;</source>
        <extracomment>--rules: %1 what stands where a number should</extracomment>
        <translation>eine ganze Zahl fehlt, nicht „%1“</translation>
    </message>
    <message>
        <source>the number %1 is too large</source>
        <extracomment>--rules: %1 the number</extracomment>
        <translation>die Zahl %1 ist zu groß</translation>
    </message>
    <message>
        <source>max-consecutive must be at least 1</source>
        <extracomment>--rules</extracomment>
        <translation>max-consecutive muss mindestens 1 sein</translation>
    </message>
    <message>
        <source>&apos;;&apos; is missing before &apos;%1&apos;</source>
        <extracomment>--rules: %1 the character found</extracomment>
        <translation>vor „%1“ fehlt „;“</translation>
    </message>
    <message>
        <source>minlength is above maxlength %1</source>
        <extracomment>--rules: no password can meet them; %1 the maxlength</extracomment>
        <translation>minlength liegt über maxlength %1</translation>
    </message>
    <message>
        <source>minlength is above %1, the longest password</source>
        <extracomment>--rules: %1 the longest password the program makes</extracomment>
        <translation>minlength liegt über %1, dem längsten Passwort</translation>
    </message>
    <message>
        <source>--exclude leaves no character of &apos;%1&apos;</source>
        <extracomment>--rules: %1 the class as written</extracomment>
        <translation>--exclude lässt von „%1“ kein Zeichen übrig</translation>
    </message>
    <message>
        <source>with one character to draw from, max-consecutive allows no password of the length asked for</source>
        <extracomment>--rules</extracomment>
        <translation>mit nur einem Zeichen zur Auswahl lässt max-consecutive kein Passwort der verlangten Länge zu</translation>
    </message>
    <message>
        <source>too many overlapping required groups to count exactly</source>
        <extracomment>--rules</extracomment>
        <translation>zu viele sich überschneidende geforderte Gruppen, um genau zu zählen</translation>
    </message>
    <message>
        <source>the length %1 is outside what the rules allow</source>
        <extracomment>--rules: %1 the length asked for</extracomment>
        <translation>die Länge %1 liegt außerhalb dessen, was die Regeln erlauben</translation>
    </message>
    <message>
        <source>--rules: %1 (at character %2)</source>
        <extracomment>error: %1 the cause, %2 where it stands in the rules, counted in characters from 1</extracomment>
        <translation>--rules: %1 (bei Zeichen %2)</translation>
    </message>
    <message>
        <source>--bits %1: no length up to %2 reaches it; the best guessing floor is %3 bits, at length %4</source>
        <extracomment>error: %1 the bits asked for, %2 the longest length, %3 the best floor, %4 its length</extracomment>
        <translation>--bits %1: keine Länge bis %2 erreicht das; die beste Ratesicherheit ist %3 Bit, bei Länge %4</translation>
    </message>
    <message>
        <source>A site&apos;s password rules, as sign-up forms give them, for example &quot;minlength: 8; maxlength: 16; required: upper; required: digit; allowed: lower, [-_!]&quot;; in place of the classes, own symbols, dubious and pronounceable options. Every password that meets them is equally likely.</source>
        <extracomment>--help: --rules; the names in the example stay in English</extracomment>
        <translation>Die Passwortregeln einer Website, wie Anmeldeformulare sie angeben, zum Beispiel &quot;minlength: 8; maxlength: 16; required: upper; required: digit; allowed: lower, [-_!]&quot;; anstelle der Klassen, eigenen Zeichen und der Optionen für Verwechselbares und Aussprechbares. Jedes Passwort, das sie erfüllt, ist gleich wahrscheinlich.</translation>
    </message>
    <message>
        <source>RULES</source>
        <extracomment>--help: what --rules takes</extracomment>
        <translation>REGELN</translation>
    </message>
    <message>
        <source>Characters never drawn, whatever class holds them.</source>
        <extracomment>--help: --exclude</extracomment>
        <translation>Zeichen, die nie gezogen werden, gleich in welcher Klasse sie stehen.</translation>
    </message>
    <message>
        <source>CHARACTERS</source>
        <extracomment>--help: what --exclude takes</extracomment>
        <translation>ZEICHEN</translation>
    </message>
    <message>
        <source>Use the shortest length whose guessing floor reaches B bits (in place of --length).</source>
        <extracomment>--help: --bits</extracomment>
        <translation>Die kürzeste Länge nehmen, deren Ratesicherheit B Bit erreicht (anstelle von --length).</translation>
    </message>
    <message>
        <source>--bits takes a number of bits above 0, up to %1, not &apos;%2&apos;</source>
        <extracomment>error: %1 the largest, %2 the value given</extracomment>
        <translation>--bits nimmt eine Anzahl Bit über 0, bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--bits chooses the length: it cannot be combined with %1</source>
        <extracomment>error: %1 the option given beside --bits</extracomment>
        <translation>--bits wählt die Länge: es kann nicht mit %1 kombiniert werden</translation>
    </message>
    <message>
        <source>With --words: the list %1 (Debian&apos;s diceware and wfrench packages), or a file of one word a line (./NAME for a file of that name). Default: the list of your language, else English.</source>
        <extracomment>--help: --word-list; %1 the names</extracomment>
        <translation>Mit --words: die Liste %1 (Debians Pakete diceware und wfrench) oder eine Datei mit einem Wort je Zeile (./NAME für eine Datei dieses Namens). Standard: die Liste Ihrer Sprache, sonst Englisch.</translation>
    </message>
    <message>
        <source>NAME|FILE</source>
        <extracomment>--help: what --word-list takes</extracomment>
        <translation>NAME|DATEI</translation>
    </message>
    <message>
        <source>With --words: the text between the words (default a space; empty for none).</source>
        <extracomment>--help: --separator</extracomment>
        <translation>Mit --words: der Text zwischen den Wörtern (standardmäßig ein Leerzeichen; leer für keinen).</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>--help: what --separator takes</extracomment>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>With --words: each word&apos;s first letter as listed (none), capitalised (first), or capitalised or not at random (random).</source>
        <extracomment>--help: --capitalize; the three values stay</extracomment>
        <translation>Mit --words: der erste Buchstabe jedes Wortes wie in der Liste (none), groß (first) oder zufällig groß oder nicht (random).</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>error: %1 the option given, %2 the one it needs</extracomment>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>%1 cannot be combined with %2</source>
        <extracomment>error: %1 and %2 two options</extracomment>
        <translation>%1 lässt sich nicht mit %2 kombinieren</translation>
    </message>
    <message>
        <source>--separator cannot hold control characters</source>
        <extracomment>error</extracomment>
        <translation>--separator darf keine Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>--capitalize takes none, first or random, not &apos;%1&apos;</source>
        <extracomment>error: %1 the value given</extracomment>
        <translation>--capitalize nimmt none, first oder random, nicht „%1“</translation>
    </message>
    <message>
        <source>--word-list needs a name or a file</source>
        <extracomment>error</extracomment>
        <translation>--word-list braucht einen Namen oder eine Datei</translation>
    </message>
    <message>
        <source>two different phrases of these words could print the same text with the separator &apos;%1&apos; (a word holds it, or words joined make others): choose a separator that no word holds</source>
        <extracomment>why no passphrase can be made: %1 the separator</extracomment>
        <translation>zwei verschiedene Phrasen dieser Wörter könnten mit dem Trennzeichen „%1“ denselben Text ergeben (ein Wort enthält es, oder verbundene Wörter ergeben andere): wählen Sie ein Trennzeichen, das kein Wort enthält</translation>
    </message>
    <message>
        <source>whether two different phrases of these words could print the same text with the separator &apos;%1&apos; takes too long to settle: choose a separator that no word holds</source>
        <extracomment>why no passphrase can be made: %1 the separator</extracomment>
        <translation>ob zwei verschiedene Phrasen dieser Wörter mit dem Trennzeichen „%1“ denselben Text ergeben könnten, lässt sich nicht in vertretbarer Zeit klären: wählen Sie ein Trennzeichen, das kein Wort enthält</translation>
    </message>
    <message>
        <source>--every-class adds a numeral, but the words and the separator hold every numeral, so a phrase would not show where it went</source>
        <extracomment>why no passphrase can be made</extracomment>
        <translation>--every-class fügt eine Ziffer hinzu, aber die Wörter und das Trennzeichen enthalten jede Ziffer, sodass eine Phrase nicht zeigen würde, wo sie steht</translation>
    </message>
    <message>
        <source>--every-class adds a special symbol, but the words and the separator hold every special symbol, so a phrase would not show where it went</source>
        <extracomment>why no passphrase can be made</extracomment>
        <translation>--every-class fügt ein Sonderzeichen hinzu, aber die Wörter und das Trennzeichen enthalten jedes Sonderzeichen, sodass eine Phrase nicht zeigen würde, wo es steht</translation>
    </message>
    <message>
        <source>the word list &apos;%1&apos; is not installed: install the Debian package %2 (%3 is missing)</source>
        <extracomment>error: %1 the list&apos;s name, %2 the Debian package, %3 the file</extracomment>
        <translation>die Wortliste „%1“ ist nicht installiert: installieren Sie das Debian-Paket %2 (%3 fehlt)</translation>
    </message>
    <message>
        <source>cannot read the word list %1: %2</source>
        <extracomment>error: %1 the list, %2 the system&apos;s reason</extracomment>
        <translation>die Wortliste %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>the word list %1 is not a regular file</source>
        <extracomment>error: %1 the list</extracomment>
        <translation>die Wortliste %1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the word list %1 is larger than %2 MiB</source>
        <extracomment>error: %1 the list, %2 the largest size in MiB</extracomment>
        <translation>die Wortliste %1 ist größer als %2 MiB</translation>
    </message>
    <message>
        <source>the word list %1 is not UTF-8 text (line %2)</source>
        <extracomment>error: %1 the list, %2 the line</extracomment>
        <translation>die Wortliste %1 ist kein UTF-8-Text (Zeile %2)</translation>
    </message>
    <message>
        <source>the word list %1 holds a control character in line %2</source>
        <extracomment>error: %1 the list, %2 the line</extracomment>
        <translation>die Wortliste %1 enthält in Zeile %2 ein Steuerzeichen</translation>
    </message>
    <message>
        <source>the word list %1 has %2 distinct words; at least %3 are needed, since fewer give under 10 bits a word</source>
        <extracomment>error: %1 the list, %2 its distinct words, %3 the fewest allowed</extracomment>
        <translation>die Wortliste %1 hat %2 verschiedene Wörter; mindestens %3 sind nötig, da weniger unter 10 Bit je Wort ergeben</translation>
    </message>
    <message>
        <source>
Exit codes:
  0                    Done.
  1                    Too many collisions: the passwords made so far are printed.
  2                    An option or value that cannot be used, or options that can
                       make no password.
  3                    The output could not be written, or a word list could not
                       be read.
  4                    No display to open the window on.
  5                    The window&apos;s library could not be loaded (a broken
                       installation).
</source>
        <extracomment>--help: after the options; keep the columns</extracomment>
        <translation>
Exit-Codes:
  0                    Fertig.
  1                    Zu viele Kollisionen: die bis dahin erzeugten Passwörter
                       werden ausgegeben.
  2                    Eine Option oder ein Wert, der nicht verwendet werden
                       kann, oder Optionen, die kein Passwort ergeben können.
  3                    Die Ausgabe konnte nicht geschrieben werden, oder eine
                       Wortliste ließ sich nicht lesen.
  4                    Keine Anzeige, auf der sich das Fenster öffnen ließe.
  5                    Die Bibliothek des Fensters konnte nicht geladen werden
                       (eine beschädigte Installation).
</translation>
    </message>
    <message>
        <source>--rules takes the place of %1; only --length, --exclude and --bits go with it</source>
        <extracomment>error: %1 the option given beside --rules</extracomment>
        <translation>--rules tritt an die Stelle von %1; nur --length, --exclude und --bits passen dazu</translation>
    </message>
    <message>
        <source>the rules do not allow the separator &apos;%1&apos;: give --separator one they allow</source>
        <extracomment>why no passphrase can be made: %1 the separator</extracomment>
        <translation>die Regeln erlauben das Trennzeichen „%1“ nicht: Geben Sie mit --separator eines an, das sie erlauben</translation>
    </message>
    <message>
        <source>the rules require %1, which --capitalize none never prints: use --capitalize first or random</source>
        <extracomment>why no passphrase can be made: %1 a required group as the rules write it</extracomment>
        <translation>die Regeln verlangen %1, was --capitalize none nie ausgibt: Verwenden Sie --capitalize first oder random</translation>
    </message>
    <message>
        <source>the rules require %1, which no word and not the separator holds: add --every-class for a numeral and a symbol</source>
        <extracomment>why no passphrase can be made: %1 a required group as the rules write it</extracomment>
        <translation>die Regeln verlangen %1, was kein Wort und nicht das Trennzeichen enthält: Fügen Sie --every-class für eine Ziffer und ein Symbol hinzu</translation>
    </message>
    <message>
        <source>the rules require %1, which no phrase of these words can hold</source>
        <extracomment>why no passphrase can be made: %1 a required group as the rules write it</extracomment>
        <translation>die Regeln verlangen %1, was keine Phrase aus diesen Wörtern enthalten kann</translation>
    </message>
    <message>
        <source>the rules allow no word of the list as it would be printed</source>
        <extracomment>why no passphrase can be made</extracomment>
        <translation>die Regeln erlauben kein Wort der Liste in der Form, in der es ausgegeben würde</translation>
    </message>
    <message>
        <source>--every-class adds a numeral, but the rules allow none that the words and the separator leave free</source>
        <extracomment>why no passphrase can be made</extracomment>
        <translation>--every-class fügt eine Ziffer hinzu, aber die Regeln erlauben keine, die Wörter und Trennzeichen frei lassen</translation>
    </message>
    <message>
        <source>--every-class adds a special symbol, but the rules allow none that the words and the separator leave free</source>
        <extracomment>why no passphrase can be made</extracomment>
        <translation>--every-class fügt ein Sonderzeichen hinzu, aber die Regeln erlauben keines, das Wörter und Trennzeichen frei lassen</translation>
    </message>
    <message>
        <source>no phrase of %1 words fits the rules&apos; lengths: the list makes phrases of %2 to %3 characters; give --words another count</source>
        <extracomment>why no passphrase can be made: %1 the words, %2 and %3 the shortest and longest phrase of that many words the list makes</extracomment>
        <translation>keine Phrase aus %1 Wörtern passt in die Längen der Regeln: Die Liste ergibt Phrasen von %2 bis %3 Zeichen; geben Sie --words eine andere Zahl</translation>
    </message>
    <message>
        <source>no phrase of %1 words meets the rules (runs of one character across the words): choose another separator or count</source>
        <extracomment>why no passphrase can be made: %1 the words</extracomment>
        <translation>keine Phrase aus %1 Wörtern erfüllt die Regeln (Folgen eines Zeichens über die Wörter hinweg): Wählen Sie ein anderes Trennzeichen oder eine andere Zahl</translation>
    </message>
    <message>
        <source>counting the phrases under these rules exactly would take too long: choose a separator that no word holds, or fewer words</source>
        <extracomment>why no passphrase can be made</extracomment>
        <translation>die Phrasen nach diesen Regeln genau zu zählen würde zu lange dauern: Wählen Sie ein Trennzeichen, das kein Wort enthält, oder weniger Wörter</translation>
    </message>
    <message>
        <source>--rules: chose no separator (the rules allow neither a space nor a symbol between the words)</source>
        <extracomment>note on stderr: no separator the rules allow</extracomment>
        <translation>--rules: kein Trennzeichen gewählt (die Regeln erlauben zwischen den Wörtern weder Leerzeichen noch Symbol)</translation>
    </message>
    <message>
        <source>--rules: chose --separator &apos;%1&apos; (the rules do not allow a space)</source>
        <extracomment>note on stderr: %1 the separator chosen</extracomment>
        <translation>--rules: --separator „%1“ gewählt (die Regeln erlauben kein Leerzeichen)</translation>
    </message>
    <message>
        <source>--rules: chose --capitalize first (the rules require a capital)</source>
        <extracomment>note on stderr</extracomment>
        <translation>--rules: --capitalize first gewählt (die Regeln verlangen einen Großbuchstaben)</translation>
    </message>
    <message>
        <source>--rules: chose --every-class (the rules require a numeral or a symbol)</source>
        <extracomment>note on stderr</extracomment>
        <translation>--rules: --every-class gewählt (die Regeln verlangen eine Ziffer oder ein Symbol)</translation>
    </message>
    <message>
        <source>the longest phrase of these words and separator would pass %1 characters: choose fewer words, shorter ones or a shorter separator</source>
        <extracomment>why no passphrase can be made: %1 the longest phrase allowed, in characters</extracomment>
        <translation>die längste Phrase dieser Wörter und dieses Trennzeichens wäre länger als %1 Zeichen: wählen Sie weniger Wörter, kürzere oder ein kürzeres Trennzeichen</translation>
    </message>
    <message>
        <source>--generate %1 asks for more passwords than the %2 different ones these options can make</source>
        <extracomment>error: %1 the passwords asked for, %2 how many different ones the options make</extracomment>
        <translation>--generate %1 verlangt mehr Passwörter als die %2 verschiedenen, die diese Optionen erzeugen können</translation>
    </message>
    <message>
        <source>See --help for the options.</source>
        <extracomment>after an unknown option, Qt&apos;s text before it</extracomment>
        <translation>Die Optionen nennt --help.</translation>
    </message>
    <message>
        <source>Character classes, any of u (upper case, A to Z), l (lower case, a to z), n (numerals, 0 to 9), s (special symbols, ~!@#$%^&amp;*()-,.=+&lt;&gt;).</source>
        <extracomment>--help: --classes; the letters stay</extracomment>
        <translation>Zeichenklassen, beliebig aus u (Großbuchstaben, A bis Z), l (Kleinbuchstaben, a bis z), n (Ziffern, 0 bis 9), s (Sonderzeichen, ~!@#$%^&amp;*()-,.=+&lt;&gt;).</translation>
    </message>
    <message>
        <source>the word &apos;%2&apos; holds the separator &apos;%1&apos;, so two different phrases could print the same text: choose a separator that no word holds</source>
        <extracomment>why no passphrase can be made: %1 the separator, %2 a word of the list</extracomment>
        <translation>das Wort „%2“ enthält das Trennzeichen „%1“, so könnten zwei verschiedene Passphrasen denselben Text ergeben: ein Trennzeichen wählen, das kein Wort enthält</translation>
    </message>
    <message>
        <source>no preset is stored (store one with --save-preset)</source>
        <extracomment>after --presets, on stderr</extracomment>
        <translation>keine Vorgabe gespeichert (mit --save-preset eine speichern)</translation>
    </message>
    <message>
        <source>--save-preset needs drawing options to store (see --help)</source>
        <extracomment>error</extracomment>
        <translation>--save-preset braucht Optionen zum Ziehen, die es speichern kann (siehe --help)</translation>
    </message>
    <message>
        <source>Preset %1 replaced: %2</source>
        <extracomment>after --save-preset: %1 the name, %2 the options stored in its place</extracomment>
        <translation>Vorgabe %1 ersetzt: %2</translation>
    </message>
    <message>
        <source>the preset %1 was stored, but saying so failed: %2</source>
        <extracomment>error: %1 the preset&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>die Vorgabe %1 wurde gespeichert, die Bestätigung aber konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>maxlength must be at least 1</source>
        <extracomment>--rules</extracomment>
        <translation>maxlength muss mindestens 1 sein</translation>
    </message>
    <message numerus="yes">
        <source>the required groups need at least %n characters</source>
        <extracomment>--rules: %n the fewest characters that hold every required group</extracomment>
        <translation>
            <numerusform>die geforderten Gruppen brauchen mindestens %n Zeichen</numerusform>
            <numerusform>die geforderten Gruppen brauchen mindestens %n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>the length %1 is outside what the rules allow, %2 to %3</source>
        <extracomment>--rules: %1 the length asked for, %2 to %3 the lengths the rules allow</extracomment>
        <translation>die Länge %1 liegt außerhalb dessen, was die Regeln erlauben, %2 bis %3</translation>
    </message>
    <message>
        <source>unknown property &apos;%1&apos; passed over</source>
        <extracomment>warning: %1 the property&apos;s name</extracomment>
        <translation>unbekannte Eigenschaft „%1“ übergangen</translation>
    </message>
    <message>
        <source>no word list is named &apos;%1&apos;: the names are %2, and ./%1 names a file</source>
        <extracomment>error: %1 the name given, %2 the names there are</extracomment>
        <translation>es gibt keine Wortliste namens „%1“: die Namen sind %2, und ./%1 nennt eine Datei</translation>
    </message>
    <message>
        <source>--bits %1: no count of words up to %2 reaches it; the best guessing floor is %3 bits</source>
        <extracomment>error: %1 the bits asked for, %2 the most words, %3 their guessing floor</extracomment>
        <translation>--bits %1: keine Anzahl von Wörtern bis %2 erreicht das; die beste Ratesicherheit ist %3 Bit</translation>
    </message>
    <message>
        <source>--words needs a count, or --bits to choose it</source>
        <extracomment>error</extracomment>
        <translation>--words braucht eine Anzahl, oder --bits, das sie wählt</translation>
    </message>
    <message>
        <source>--bits chooses the count of words: give --words without one</source>
        <extracomment>error</extracomment>
        <translation>--bits wählt die Anzahl der Wörter: --words ohne Anzahl angeben</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read: %2</source>
        <extracomment>error: %1 the settings file, %2 the system&apos;s reason</extracomment>
        <translation>die Einstellungsdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the preset was not stored: another program has kept the settings file %1 busy for %2 seconds</source>
        <extracomment>error: %1 the settings file, %2 how many seconds we waited</extracomment>
        <translation>die Vorgabe wurde nicht gespeichert: ein anderes Programm hat die Einstellungsdatei %1 %2 Sekunden lang belegt</translation>
    </message>
    <message>
        <source>DOMAIN</source>
        <extracomment>--help: what --site takes</extracomment>
        <translation>DOMAIN</translation>
    </message>
    <message>
        <source>--rules with the known rules of the site DOMAIN (a subdomain finds its site; --sites lists them).</source>
        <extracomment>--help: --site</extracomment>
        <translation>--rules mit den bekannten Regeln der Website DOMAIN (eine Subdomain findet ihre Website; --sites listet sie auf).</translation>
    </message>
    <message>
        <source>List the known sites and their rules: those shipped, and those of password-rules.json in the settings folder over them.</source>
        <extracomment>--help: --sites</extracomment>
        <translation>Die bekannten Websites und ihre Regeln auflisten: die mitgelieferten und darüber die aus password-rules.json im Einstellungsordner.</translation>
    </message>
    <message>
        <source>--site %1: not a known site (see --sites); give its rules with --rules</source>
        <extracomment>error: %1 the domain given</extracomment>
        <translation>--site %1: keine bekannte Website (siehe --sites); geben Sie ihre Regeln mit --rules an</translation>
    </message>
    <message>
        <source>the known sites</source>
        <extracomment>what could not be written</extracomment>
        <translation>die bekannten Websites</translation>
    </message>
    <message>
        <source>Passphrases of N words, 1 to %1, each drawn at random from a word list, in place of passwords of characters; without N, beside --bits, the fewest words that reach B bits. With --every-class, a numeral and a special symbol more, each after a word drawn at random. With --rules or --site, phrases the site accepts, each as likely as any other; options not given are chosen to meet the rules.</source>
        <extracomment>--help: --words; %1 the most</extracomment>
        <translation>Passphrasen aus N Wörtern, 1 bis %1, jedes zufällig aus einer Wortliste gezogen, statt Passwörtern aus Zeichen; ohne N, neben --bits, die wenigsten Wörter, die B Bit erreichen. Mit --every-class zusätzlich eine Ziffer und ein Sonderzeichen, jedes hinter einem zufällig gezogenen Wort. Mit --rules oder --site Phrasen, die die Website annimmt, jede so wahrscheinlich wie jede andere; nicht angegebene Optionen werden so gewählt, dass sie die Regeln erfüllen.</translation>
    </message>
    <message>
        <source>--bits %1: no count of words up to %2 reaches it under these rules</source>
        <extracomment>why no passphrase can be made: %1 the bits asked for, %2 the most words</extracomment>
        <translation>--bits %1: keine Anzahl von Wörtern bis %2 erreicht das nach diesen Regeln</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Enter an integer.</source>
        <extracomment>message box after a box that holds no number</extracomment>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Step up</source>
        <extracomment>accessible name of a spin button&apos;s upper arrow</extracomment>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Step down</source>
        <extracomment>accessible name of a spin button&apos;s lower arrow</extracomment>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <extracomment>accessible name of a box&apos;s spin buttons: %1 the box&apos;s name</extracomment>
        <translation>Pfeile für %1</translation>
    </message>
</context>
<context>
    <name>GeneratorDialog</name>
    <message>
        <source>Passwords for a site</source>
        <extracomment>caption of dialog 133</extracomment>
        <translation>Passwörter für eine Website</translation>
    </message>
    <message>
        <source>&amp;Site or rules:</source>
        <extracomment>label before 1030</extracomment>
        <translation>&amp;Website oder Regeln:</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <extracomment>label before 1032</extracomment>
        <translation>&amp;Länge:</translation>
    </message>
    <message>
        <source>or at least &amp;bits:</source>
        <extracomment>label before 1034</extracomment>
        <translation>oder mindestens &amp;Bits:</translation>
    </message>
    <message>
        <source>Co&amp;unt:</source>
        <extracomment>label before 1036</extracomment>
        <translation>An&amp;zahl:</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <extracomment>1038 button</extracomment>
        <translation>&amp;Erzeugen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>1040 button</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <extracomment>1041 button</extracomment>
        <translation>Speic&amp;hern...</translation>
    </message>
    <message>
        <source>Clear the clipboard &amp;after:</source>
        <extracomment>label before 1042</extracomment>
        <translation>Zwischenablage leeren &amp;nach:</translation>
    </message>
    <message>
        <source>seconds (0: on closing)</source>
        <extracomment>label after 1042</extracomment>
        <translation>Sekunden (0: beim Schließen)</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>2 button</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The rules</source>
        <extracomment>1031 accessible name</extracomment>
        <translation>Die Regeln</translation>
    </message>
    <message>
        <source>The site&apos;s rules in plain words, or what is wrong with them</source>
        <extracomment>1031 accessible description</extracomment>
        <translation>Die Regeln der Website in Worten, oder was an ihnen falsch ist</translation>
    </message>
    <message>
        <source>Strength</source>
        <extracomment>1035 accessible name</extracomment>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Passwords</source>
        <extracomment>1039 accessible name</extracomment>
        <translation>Passwörter</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <extracomment>1043 accessible name</extracomment>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Length %1. %2</source>
        <extracomment>%1 the length the passwords have, %2 their strength</extracomment>
        <translation>Länge %1. %2</translation>
    </message>
    <message>
        <source>The clipboard was cleared.</source>
        <translation>Die Zwischenablage wurde geleert.</translation>
    </message>
    <message>
        <source>Only %1 of %2: the rules allow few passwords, and none repeats in a run.</source>
        <extracomment>%1 the passwords made, %2 those asked for</extracomment>
        <translation>Nur %1 von %2: Die Regeln erlauben wenige Passwörter, und keines wiederholt sich in einem Lauf.</translation>
    </message>
    <message>
        <source>Copied; the clipboard clears in %1 s.</source>
        <extracomment>%1 the seconds until the clipboard is cleared</extracomment>
        <translation>Kopiert; die Zwischenablage wird in %1 s geleert.</translation>
    </message>
    <message>
        <source>Copied; the clipboard clears when this window closes.</source>
        <translation>Kopiert; die Zwischenablage wird beim Schließen dieses Fensters geleert.</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <extracomment>%1 what is wrong, %2 where it stands in the rules, counted in characters from 1</extracomment>
        <translation>%1 (bei Zeichen %2)</translation>
    </message>
    <message>
        <source>Type a site, such as example.com, or its password rules.</source>
        <translation>Geben Sie eine Website wie example.com oder ihre Passwortregeln ein.</translation>
    </message>
    <message>
        <source>%1 is not a known site: type its password rules instead.</source>
        <extracomment>%1 the site typed</extracomment>
        <translation>%1 ist keine bekannte Website: Geben Sie stattdessen ihre Passwortregeln ein.</translation>
    </message>
    <message>
        <source>No length reaches %1 bits; the best guessing floor is %2 bits, at length %3.</source>
        <extracomment>%1 the bits asked for, %2 the best guessing floor, %3 its length</extracomment>
        <translation>Keine Länge erreicht %1 Bits; die beste Ratesicherheit ist %2 Bits, bei Länge %3.</translation>
    </message>
</context>
<context>
    <name>KeyWrDialog</name>
    <message>
        <source>Keywright</source>
        <extracomment>caption of dialog 102</extracomment>
        <translation>Keywright</translation>
    </message>
    <message>
        <source>General</source>
        <extracomment>1020 group box</extracomment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>&amp;Upper case letters (A - Z)</source>
        <extracomment>1002 check box</extracomment>
        <translation>G&amp;roßbuchstaben (A - Z)</translation>
    </message>
    <message>
        <source>&amp;Lower case letters (a - z)</source>
        <extracomment>1003 check box</extracomment>
        <translation>&amp;Kleinbuchstaben (a - z)</translation>
    </message>
    <message>
        <source>&amp;Numerals (0 - 9)</source>
        <extracomment>1004 check box</extracomment>
        <translation>&amp;Ziffern (0 - 9)</translation>
    </message>
    <message>
        <source>&amp;Exclude dubious symbols</source>
        <extracomment>1016 check box</extracomment>
        <translation>Ohne &amp;mehrdeutige Zeichen</translation>
    </message>
    <message>
        <source>Length:</source>
        <extracomment>label before 1006</extracomment>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <extracomment>label before 1027</extracomment>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>Advanced</source>
        <extracomment>1021 group box</extracomment>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>&amp;Special symbols (@, !, #, $, ...)</source>
        <extracomment>1005 check box</extracomment>
        <translation>&amp;Sonderzeichen (@, !, #, $, ...)</translation>
    </message>
    <message>
        <source>&amp;Other (your symbols)</source>
        <extracomment>1017 check box</extracomment>
        <translation>Ei&amp;gene Zeichen</translation>
    </message>
    <message>
        <source>&amp;Pronouncing:</source>
        <extracomment>1019 check box</extracomment>
        <translation>&amp;Aussprechbar:</translation>
    </message>
    <message>
        <source>Any</source>
        <extracomment>label before 1015</extracomment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>label after 1015</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <extracomment>1008 button</extracomment>
        <translation>&amp;Erzeugen</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <extracomment>1009 button</extracomment>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <extracomment>1010 button</extracomment>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>1011 button</extracomment>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>1012 button</extracomment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <extracomment>1022 button</extracomment>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <extracomment>1013 button</extracomment>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Banner: the Brindlewick web site</source>
        <extracomment>1001 accessible name</extracomment>
        <translation>Banner: die Website von Brindlewick</translation>
    </message>
    <message>
        <source>Opens brindlewick.example in your web browser</source>
        <extracomment>1001 accessible description</extracomment>
        <translation>Öffnet brindlewick.example in Ihrem Webbrowser</translation>
    </message>
    <message>
        <source>Your symbols</source>
        <extracomment>1018 accessible name</extracomment>
        <translation>Eigene Zeichen</translation>
    </message>
    <message>
        <source>Pronouncing level</source>
        <extracomment>1015 accessible name</extracomment>
        <translation>Grad der Aussprechbarkeit</translation>
    </message>
    <message>
        <source>From any pronounceable password to normal</source>
        <extracomment>1015 accessible description</extracomment>
        <translation>Von beliebig aussprechbaren bis zu normalen Passwörtern</translation>
    </message>
    <message>
        <source>Passwords</source>
        <extracomment>1014 accessible name</extracomment>
        <translation>Passwörter</translation>
    </message>
    <message>
        <source>Visit Keywright&apos;s Homepage. Click Here!</source>
        <extracomment>1001 tool tip</extracomment>
        <translation>Besuchen Sie die Website von Keywright. Hier klicken!</translation>
    </message>
    <message>
        <source>Too many collisions.

Please adjust password settings:
a) increase password length or password structure;
b) decrease number of generated passwords.</source>
        <extracomment>message box after Generate</extracomment>
        <translation>Zu viele Kollisionen.

Bitte passen Sie die Einstellungen an:
a) längere Passwörter oder mehr Zeichenarten wählen;
b) weniger Passwörter erzeugen.</translation>
    </message>
    <message>
        <source>Configure options above and click Generate...</source>
        <extracomment>hint in the empty list 1014</extracomment>
        <translation>Optionen oben einstellen und auf Erzeugen klicken...</translation>
    </message>
    <message>
        <source>Text files</source>
        <extracomment>save dialog filter name</extracomment>
        <translation>Textdateien</translation>
    </message>
</context>
<context>
    <name>KnownSites</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the file of known sites&apos; rules, %2 what is wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>not valid JSON: %1 (at byte %2)</source>
        <extracomment>%1 the parser&apos;s reason, in English; %2 the byte where it stopped, from 1</extracomment>
        <translation>kein gültiges JSON: %1 (bei Byte %2)</translation>
    </message>
    <message>
        <source>not an object of sites by domain</source>
        <translation>kein Objekt von Websites nach Domain</translation>
    </message>
    <message>
        <source>the entry &apos;%1&apos; is not a domain with its &quot;password-rules&quot; text; passed over</source>
        <extracomment>%1 the entry&apos;s domain as written; password-rules stays in English</extracomment>
        <translation>der Eintrag &apos;%1&apos; ist keine Domain mit ihrem &quot;password-rules&quot;-Text; übergangen</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Copy</source>
        <extracomment>menu 132, 32771</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <extracomment>menu 132, 32772</extracomment>
        <translation>&amp;Testen</translation>
    </message>
</context>
<context>
    <name>RulesDescription</name>
    <message>
        <source>upper case letter</source>
        <translation>Großbuchstabe</translation>
    </message>
    <message>
        <source>lower case letter</source>
        <translation>Kleinbuchstabe</translation>
    </message>
    <message>
        <source>digit</source>
        <translation>Ziffer</translation>
    </message>
    <message>
        <source>special symbol</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>printable ASCII character</source>
        <translation>druckbares ASCII-Zeichen</translation>
    </message>
    <message>
        <source>character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>%1 the characters of a set, as the rules list them</extracomment>
        <translation>aus %1</translation>
    </message>
    <message>
        <source>upper case letters</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>lower case letters</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>digits</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>special symbols</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>printable ASCII characters</source>
        <translation>druckbare ASCII-Zeichen</translation>
    </message>
    <message>
        <source>any character</source>
        <translation>beliebige Zeichen</translation>
    </message>
    <message>
        <source>exactly %1 characters</source>
        <extracomment>%1 the only length the rules allow</extracomment>
        <translation>genau %1 Zeichen</translation>
    </message>
    <message>
        <source>%1 to %2 characters</source>
        <extracomment>%1 the shortest length, %2 the longest</extracomment>
        <translation>%1 bis %2 Zeichen</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>joins the classes of one required group: &quot;upper case letter or digit&quot;</extracomment>
        <translation> oder </translation>
    </message>
    <message>
        <source> and one </source>
        <extracomment>joins the required groups: &quot;one digit and one of !#$&quot;</extracomment>
        <translation>, je 1 </translation>
    </message>
    <message>
        <source>at least one %1</source>
        <extracomment>%1 the required groups, joined</extracomment>
        <translation>mindestens je 1 %1</translation>
    </message>
    <message>
        <source>made of %1</source>
        <extracomment>%1 the classes a password may hold, joined by commas</extracomment>
        <translation>aus %1</translation>
    </message>
    <message>
        <source>may also hold %1</source>
        <extracomment>%1 the further classes a password may hold, joined by commas</extracomment>
        <translation>darf auch enthalten: %1</translation>
    </message>
    <message>
        <source>any printable ASCII character</source>
        <translation>beliebige druckbare ASCII-Zeichen</translation>
    </message>
    <message>
        <source>no more than %1 identical characters in a row</source>
        <extracomment>%1 the longest run of one character the rules allow</extracomment>
        <translation>höchstens %1 gleiche Zeichen hintereinander</translation>
    </message>
</context>
<context>
    <name>StartChoice</name>
    <message>
        <source>no display to open the window on (%1 is unset); see KeyWr --help for the command line</source>
        <extracomment>error when the window cannot open; %1 a variable&apos;s name, kept as it is</extracomment>
        <translation>keine Anzeige, auf der sich das Fenster öffnen ließe (%1 ist nicht gesetzt); siehe KeyWr --help für die Befehlszeile</translation>
    </message>
    <message>
        <source>no display to open the window on (%1 and %2 are unset); see KeyWr --help for the command line</source>
        <extracomment>error when the window cannot open; %1 and %2 variables&apos; names, kept as they are</extracomment>
        <translation>keine Anzeige, auf der sich das Fenster öffnen ließe (%1 und %2 sind nicht gesetzt); siehe KeyWr --help für die Befehlszeile</translation>
    </message>
    <message>
        <source>%1 is unset</source>
        <extracomment>a reason the window cannot open; %1 a variable&apos;s name, kept as it is</extracomment>
        <translation>%1 ist nicht gesetzt</translation>
    </message>
    <message>
        <source>the display %1 named by %2 does not answer</source>
        <extracomment>a reason the window cannot open; %1 a display (&quot;:1&quot;, &quot;wayland-1&quot;) and %2 the variable or option that names it, both kept as they are</extracomment>
        <translation>die Anzeige %1 aus %2 antwortet nicht</translation>
    </message>
    <message>
        <source>no display to open the window on (%1); see KeyWr --help for the command line</source>
        <extracomment>error when the window cannot open; %1 one reason or more, joined by commas</extracomment>
        <translation>keine Anzeige, auf der sich das Fenster öffnen ließe (%1); siehe KeyWr --help für die Befehlszeile</translation>
    </message>
</context>
<context>
    <name>StrengthTip</name>
    <message>
        <source>These options make no password</source>
        <extracomment>tool tip of 1008</extracomment>
        <translation>Diese Optionen ergeben kein Passwort</translation>
    </message>
    <message>
        <source>These options make only the text &quot;%1&quot;</source>
        <extracomment>tool tip of 1008: %1 the only text they make</extracomment>
        <translation>Diese Optionen ergeben nur den Text „%1“</translation>
    </message>
    <message>
        <source>Each password: %1 bits of entropy (guessing floor %2 bits)</source>
        <extracomment>tool tip of 1008: %1 and %2 figures with one decimal</extracomment>
        <translation>Jedes Passwort: %1 Bit Entropie (Untergrenze beim Raten %2 Bit)</translation>
    </message>
    <message>
        <source>; %1% of results are &quot;%2&quot;</source>
        <extracomment>added to the tool tip of 1008: %1 a percentage, %2 the error text</extracomment>
        <translation>; %1&#xa0;% der Ergebnisse sind „%2“</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Keywright...</source>
        <extracomment>string 101</extracomment>
        <translation>Ü&amp;ber Keywright...</translation>
    </message>
    <message>
        <source>You should select a password first.</source>
        <extracomment>string 102</extracomment>
        <translation>Bitte wählen Sie zuerst ein Passwort aus.</translation>
    </message>
    <message>
        <source>Yeah, right! Once again?</source>
        <extracomment>string 103</extracomment>
        <translation>Genau richtig! Noch einmal?</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>string 104</extracomment>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Invalid password! Please try again.</source>
        <extracomment>string 105</extracomment>
        <translation>Falsches Passwort! Bitte versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <extracomment>string 106</extracomment>
        <translation>Falsches Passwort.</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>string 107</extracomment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Row %1 holds the character “%2” (U+%3), which a text file of one byte per character cannot hold. Saving stopped there: %4 holds the rows before it.</source>
        <extracomment>string 140: %1 the row counted from 1, %2 the character, %3 its code in hexadecimal, %4 the file&apos;s path</extracomment>
        <translation>Zeile %1 enthält das Zeichen „%2“ (U+%3), das eine Textdatei mit einem Byte je Zeichen nicht aufnehmen kann. Das Speichern wurde dort beendet: %4 enthält die Zeilen davor.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <extracomment>string 61857: %1 is the file&apos;s path</extracomment>
        <translation>Beim Zugriff auf %1 ist ein unbekannter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <extracomment>string 61858: %1 is the file&apos;s path</extracomment>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect path.</source>
        <extracomment>string 61859: %1 is the file&apos;s path</extracomment>
        <translation>%1 enthält einen ungültigen Pfad.</translation>
    </message>
    <message>
        <source>Could not open %1 because there are too many open files.</source>
        <extracomment>string 61860: %1 is the file&apos;s path</extracomment>
        <translation>%1 konnte nicht geöffnet werden, weil zu viele Dateien geöffnet sind.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <extracomment>string 61861: %1 is the file&apos;s path</extracomment>
        <translation>Der Zugriff auf %1 wurde verweigert.</translation>
    </message>
    <message>
        <source>An incorrect file handle was associated with %1.</source>
        <extracomment>string 61862: %1 is the file&apos;s path</extracomment>
        <translation>Mit %1 war ein ungültiges Datei-Handle verknüpft.</translation>
    </message>
    <message>
        <source>Could not create %1 because the directory is full.</source>
        <extracomment>string 61864: %1 is the file&apos;s path</extracomment>
        <translation>%1 konnte nicht angelegt werden, weil das Verzeichnis voll ist.</translation>
    </message>
    <message>
        <source>Encountered a hardware I/O error while accessing %1.</source>
        <extracomment>string 61866: %1 is the file&apos;s path</extracomment>
        <translation>Beim Zugriff auf %1 ist ein Hardware-E/A-Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Encountered a sharing violation while accessing %1.</source>
        <extracomment>string 61867: %1 is the file&apos;s path</extracomment>
        <translation>Beim Zugriff auf %1 ist eine Freigabeverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>Encountered a locking violation while accessing %1.</source>
        <extracomment>string 61868: %1 is the file&apos;s path</extracomment>
        <translation>Beim Zugriff auf %1 ist eine Sperrverletzung aufgetreten.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <extracomment>string 61869: %1 is the file&apos;s path</extracomment>
        <translation>Der Datenträger war beim Zugriff auf %1 voll.</translation>
    </message>
    <message>
        <source>Keywright could not store your options.

%1

Choose OK to try again, or Cancel to close without storing them.</source>
        <extracomment>string 141: %1 a sentence that names the settings file and the cause</extracomment>
        <translation>Keywright konnte Ihre Optionen nicht speichern.

%1

Wählen Sie OK, um es erneut zu versuchen, oder Abbrechen, um ohne Speichern zu schließen.</translation>
    </message>
</context>
<context>
    <name>TestPasswordDialog</name>
    <message>
        <source>Test new password</source>
        <extracomment>caption of dialog 131</extracomment>
        <translation>Neues Passwort testen</translation>
    </message>
    <message>
        <source>New password:</source>
        <extracomment>label before 1023</extracomment>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Just test it:</source>
        <extracomment>label before 1024</extracomment>
        <translation>Gegenprobe:</translation>
    </message>
    <message>
        <source>&amp;Show password</source>
        <extracomment>1025 check box</extracomment>
        <translation>Passwort &amp;anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>1 button</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>2 button</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Banner: the Brindlewick web site</source>
        <extracomment>1001 accessible name</extracomment>
        <translation>Banner: die Website von Brindlewick</translation>
    </message>
    <message>
        <source>Opens brindlewick.example in your web browser</source>
        <extracomment>1001 accessible description</extracomment>
        <translation>Öffnet brindlewick.example in Ihrem Webbrowser</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Mi&amp;nimize</source>
        <extracomment>window menu item</extracomment>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>&amp;Close	Alt+F4</source>
        <extracomment>window menu item; the shortcut stays after the tab</extracomment>
        <translation>&amp;Schließen	Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Passwords for a Site...</source>
        <translation>&amp;Passwörter für eine Website...</translation>
    </message>
</context>
</TS>
