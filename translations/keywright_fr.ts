<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Keywright</source>
        <extracomment>caption of dialog 100</extracomment>
        <translation>À propos de Keywright</translation>
    </message>
    <message>
        <source>Keywright icon</source>
        <extracomment>icon 128, what a screen reader calls it</extracomment>
        <translation>Icône de Keywright</translation>
    </message>
    <message>
        <source>Keywright version 2.1</source>
        <extracomment>label</extracomment>
        <translation>Keywright version 2.1</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>1 button</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Link: the Brindlewick web site</source>
        <extracomment>1026 accessible name</extracomment>
        <translation>Lien&#xa0;: le site web de Brindlewick</translation>
    </message>
    <message>
        <source>Opens brindlewick.example in your web browser</source>
        <extracomment>1026 accessible description</extracomment>
        <translation>Ouvre brindlewick.example dans votre navigateur web</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>cannot write the %1: %2</source>
        <extracomment>an output that could not be written: %1 what (help, version, strength, passwords), %2 the system&apos;s reason</extracomment>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>help</source>
        <extracomment>what could not be written</extracomment>
        <translation>l&apos;aide</translation>
    </message>
    <message>
        <source>version</source>
        <extracomment>what could not be written</extracomment>
        <translation>la version</translation>
    </message>
    <message>
        <source>strength</source>
        <extracomment>what could not be written</extracomment>
        <translation>la force</translation>
    </message>
    <message>
        <source>passwords</source>
        <extracomment>what could not be written</extracomment>
        <translation>les mots de passe</translation>
    </message>
    <message>
        <source>With --generate: how many passwords, 1 to %1 (default: the stored quantity).</source>
        <extracomment>--help: the count N; %1 the largest</extracomment>
        <translation>Avec --generate : combien de mots de passe, de 1 à %1 (par défaut : la quantité enregistrée).</translation>
    </message>
    <message>
        <source>--generate and --strength cannot be combined</source>
        <extracomment>error</extracomment>
        <translation>--generate et --strength ne peuvent pas être combinés</translation>
    </message>
    <message>
        <source>nothing to do: give --generate or --strength (see --help)</source>
        <extracomment>error</extracomment>
        <translation>rien à faire : indiquez --generate ou --strength (voir --help)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>error: %1 the argument</extracomment>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>error: %1 the option</extracomment>
        <translation>Valeur manquante après « %1 ».</translation>
    </message>
    <message>
        <source>%1 is an option of the window; it cannot be combined with the command line&apos;s options</source>
        <extracomment>error: %1 the option</extracomment>
        <translation>%1 est une option de la fenêtre ; elle ne peut pas être combinée avec les options de la ligne de commande</translation>
    </message>
    <message>
        <source>--classes takes letters from u, l, n and s, not &apos;%1&apos;</source>
        <extracomment>error: %1 the value given</extracomment>
        <translation>--classes prend des lettres parmi u, l, n et s, pas « %1 »</translation>
    </message>
    <message>
        <source>--own cannot hold control characters</source>
        <extracomment>error</extracomment>
        <translation>--own ne peut pas contenir de caractères de contrôle</translation>
    </message>
    <message>
        <source>--pronounce takes 0, 1 or 2, not &apos;%1&apos;</source>
        <extracomment>error: %1 the value given</extracomment>
        <translation>--pronounce prend 0, 1 ou 2, pas « %1 »</translation>
    </message>
    <message>
        <source>%1 takes a whole number from 1 to %2, not &apos;%3&apos;</source>
        <extracomment>error: %1 the option, %2 the largest number, %3 the value given</extracomment>
        <translation>%1 prend un nombre entier de 1 à %2, pas « %3 »</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <extracomment>--help: --help</extracomment>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <extracomment>--help: --version</extracomment>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Print N passwords, one per line, each different from the others.</source>
        <extracomment>--help: --generate</extracomment>
        <translation>Afficher N mots de passe, un par ligne, tous différents les uns des autres.</translation>
    </message>
    <message>
        <source>Print the entropy of one password and its guessing floor (the bits of its most likely value).</source>
        <extracomment>--help: --strength</extracomment>
        <translation>Afficher l&apos;entropie d&apos;un mot de passe et son plancher de devinette (les bits de sa valeur la plus probable).</translation>
    </message>
    <message>
        <source>Characters per password, 1 to %1.</source>
        <extracomment>--help: --length; %1 the largest</extracomment>
        <translation>Caractères par mot de passe, de 1 à %1.</translation>
    </message>
    <message>
        <source>Own symbols to draw from as well (spaces and commas are left out); empty for none.</source>
        <extracomment>--help: --own</extracomment>
        <translation>Symboles personnels à tirer en plus (les espaces et les virgules sont ignorés) ; vide pour aucun.</translation>
    </message>
    <message>
        <source>Leave out easily confused symbols (!1Il0Oo^,.).</source>
        <extracomment>--help: --exclude-dubious</extracomment>
        <translation>Exclure les symboles faciles à confondre (!1Il0Oo^,.).</translation>
    </message>
    <message>
        <source>Pronounceable: 0 off, 1 never three non-vowels in a row, 2 vowels and non-vowels in turn.</source>
        <extracomment>--help: --pronounce</extracomment>
        <translation>Prononçable : 0 désactivé, 1 jamais trois non-voyelles de suite, 2 voyelles et non-voyelles en alternance.</translation>
    </message>
    <message>
        <source>Every class chosen (upper case, lower case, numerals, special symbols, own symbols) appears at least once in each password; the passwords are as likely as without the option among those that hold them all.</source>
        <extracomment>--help: --every-class</extracomment>
        <translation>Chaque classe choisie (majuscules, minuscules, chiffres, symboles spéciaux, symboles personnels) apparaît au moins une fois dans chaque mot de passe ; parmi ceux qui les contiennent toutes, les mots de passe sont aussi probables que sans l&apos;option.</translation>
    </message>
    <message numerus="yes">
        <source>--every-class asks for %n classes, more than the length of %1</source>
        <extracomment>why no password can be made: %n the classes asked for, %1 the length</extracomment>
        <translation>
            <numerusform>--every-class demande %n classe, plus que la longueur de %1</numerusform>
            <numerusform>--every-class demande %n classes, plus que la longueur de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>--every-class asks for an own symbol, and every own symbol is easily confused and left out</source>
        <extracomment>why no password can be made</extracomment>
        <translation>--every-class demande un symbole personnel, et tous les symboles personnels sont faciles à confondre et exclus</translation>
    </message>
    <message>
        <source>with these options no password can hold every class that --every-class asks for (see --pronounce and --length)</source>
        <extracomment>why no password can be made</extracomment>
        <translation>avec ces options, aucun mot de passe ne peut contenir toutes les classes que demande --every-class (voir --pronounce et --length)</translation>
    </message>
    <message>
        <source>the stored length is %1 (give --length)</source>
        <extracomment>why no password can be made: %1 the stored length</extracomment>
        <translation>la longueur enregistrée est %1 (indiquez --length)</translation>
    </message>
    <message>
        <source>the own symbols are all left out (spaces, commas and control characters are never drawn) and no character class is chosen</source>
        <extracomment>why no password can be made</extracomment>
        <translation>les symboles personnels sont tous exclus (les espaces, les virgules et les caractères de contrôle ne sont jamais tirés) et aucune classe de caractères n&apos;est choisie</translation>
    </message>
    <message>
        <source>no character class is chosen and there are no own symbols (see --classes and --own)</source>
        <extracomment>why no password can be made</extracomment>
        <translation>aucune classe de caractères n&apos;est choisie et il n&apos;y a aucun symbole personnel (voir --classes et --own)</translation>
    </message>
    <message>
        <source>every symbol to draw from is easily confused, and easily confused symbols are left out</source>
        <extracomment>why no password can be made</extracomment>
        <translation>tous les symboles à tirer sont faciles à confondre, et les symboles faciles à confondre sont exclus</translation>
    </message>
    <message>
        <source>the stored quantity is %1 (give the count after --generate)</source>
        <extracomment>why no password can be made: %1 the stored quantity</extracomment>
        <translation>la quantité enregistrée est %1 (indiquez le nombre après --generate)</translation>
    </message>
    <message>
        <source>the arguments must be UTF-8</source>
        <extracomment>error</extracomment>
        <translation>les arguments doivent être en UTF-8</translation>
    </message>
    <message>
        <source>no password can be made: </source>
        <extracomment>error: the reason follows</extracomment>
        <translation>aucun mot de passe ne peut être créé : </translation>
    </message>
    <message>
        <source>Too many collisions. Please adjust password settings: a) increase password length or password structure; b) decrease number of generated passwords.</source>
        <extracomment>error after --generate</extracomment>
        <translation>Trop de collisions. Veuillez modifier les réglages : a) augmentez la longueur ou la structure des mots de passe ; b) réduisez le nombre de mots de passe générés.</translation>
    </message>
    <message>
        <source>SYMBOLS</source>
        <extracomment>--help: what --own takes</extracomment>
        <translation>SYMBOLES</translation>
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
        <translation>Keywright crée des mots de passe aléatoires. Sans argument, il ouvre sa fenêtre, de
même qu&apos;avec les seules options de fenêtre de Qt (-platform, -display, -style,
-stylesheet, -geometry, -qwindowgeometry, -reverse, -session et les autres que Qt lit,
avec un ou deux tirets), qui ne peuvent pas être combinées avec les options ci-dessous.

Avec --generate ou --strength, il utilise les options enregistrées par la fenêtre, que
les options ci-dessous modifient pour cette seule exécution. Seuls --save-preset et
--delete-preset écrivent dans le fichier de réglages, dans un groupe à part.</translation>
    </message>
    <message>
        <source>it holds more than drawing options</source>
        <extracomment>why a stored preset cannot be used</extracomment>
        <translation>il contient autre chose que des options de tirage</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot name a preset: use 1 to 64 letters, digits, &apos;-&apos;, &apos;_&apos; or &apos;.&apos;</source>
        <extracomment>error: %1 the name given</extracomment>
        <translation>« %1 » ne peut pas nommer un préréglage : utilisez de 1 à 64 lettres, chiffres, « - », « _ » ou « . »</translation>
    </message>
    <message>
        <source>the preset could not be stored in %1</source>
        <extracomment>error: %1 the settings file</extracomment>
        <translation>le préréglage n&apos;a pas pu être enregistré dans %1</translation>
    </message>
    <message>
        <source>Use the options stored under NAME; options given beside it win.</source>
        <extracomment>--help: --preset</extracomment>
        <translation>Utiliser les options enregistrées sous NOM ; les options données à côté l&apos;emportent.</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>--help: what the preset options take</extracomment>
        <translation>NOM</translation>
    </message>
    <message>
        <source>Store the drawing options given (classes, length, own symbols, and the others below) under NAME, in the settings file.</source>
        <extracomment>--help: --save-preset</extracomment>
        <translation>Enregistrer les options de tirage données (classes, longueur, symboles propres et les autres ci-dessous) sous NOM, dans le fichier de réglages.</translation>
    </message>
    <message>
        <source>Delete the preset NAME.</source>
        <extracomment>--help: --delete-preset</extracomment>
        <translation>Supprimer le préréglage NOM.</translation>
    </message>
    <message>
        <source>List the stored presets, one a line with its options.</source>
        <extracomment>--help: --presets</extracomment>
        <translation>Lister les préréglages enregistrés, un par ligne avec ses options.</translation>
    </message>
    <message>
        <source>%1 takes no other option</source>
        <extracomment>error: %1 the option</extracomment>
        <translation>%1 ne prend aucune autre option</translation>
    </message>
    <message>
        <source>damaged (%1)</source>
        <extracomment>--presets: a preset that cannot be read; %1 why</extracomment>
        <translation>endommagé (%1)</translation>
    </message>
    <message>
        <source>presets</source>
        <extracomment>what could not be written</extracomment>
        <translation>les préréglages</translation>
    </message>
    <message>
        <source>Preset %1 stored: %2</source>
        <extracomment>after --save-preset: %1 the name, %2 the options stored</extracomment>
        <translation>Préréglage %1 enregistré : %2</translation>
    </message>
    <message>
        <source>no preset is named &apos;%1&apos; (see --presets)</source>
        <extracomment>error: %1 the name given</extracomment>
        <translation>aucun préréglage ne s&apos;appelle « %1 » (voir --presets)</translation>
    </message>
    <message>
        <source>the preset &apos;%1&apos; cannot be used: %2 (store it again with --save-preset, or --delete-preset it)</source>
        <extracomment>error: %1 the preset&apos;s name, %2 why it cannot be used</extracomment>
        <translation>le préréglage « %1 » est inutilisable : %2 (enregistrez-le de nouveau avec --save-preset, ou supprimez-le avec --delete-preset)</translation>
    </message>
    <message>
        <source>its stored text is not a list of options</source>
        <extracomment>why a stored preset cannot be used</extracomment>
        <translation>son texte enregistré n&apos;est pas une liste d&apos;options</translation>
    </message>
    <message>
        <source>upper case</source>
        <extracomment>a class that --exclude empties</extracomment>
        <translation>majuscules</translation>
    </message>
    <message>
        <source>lower case</source>
        <extracomment>a class that --exclude empties</extracomment>
        <translation>minuscules</translation>
    </message>
    <message>
        <source>numerals</source>
        <extracomment>a class that --exclude empties</extracomment>
        <translation>chiffres</translation>
    </message>
    <message>
        <source>special symbols</source>
        <extracomment>a class that --exclude empties</extracomment>
        <translation>symboles spéciaux</translation>
    </message>
    <message>
        <source>own symbols</source>
        <extracomment>a class that --exclude empties</extracomment>
        <translation>symboles personnels</translation>
    </message>
    <message>
        <source>--exclude leaves no character of the %1</source>
        <extracomment>why no password can be made: %1 the class</extracomment>
        <translation>--exclude ne laisse aucun caractère des %1</translation>
    </message>
    <message>
        <source>--exclude leaves the pronounceable rules without the vowels or the non-vowels they need</source>
        <extracomment>why no password can be made</extracomment>
        <translation>--exclude prive les règles de prononçabilité des voyelles ou des non-voyelles dont elles ont besoin</translation>
    </message>
    <message>
        <source>a property name is missing</source>
        <extracomment>--rules: what is wrong in the rules text</extracomment>
        <translation>il manque un nom de propriété</translation>
    </message>
    <message>
        <source>&apos;:&apos; is missing after &apos;%1&apos;</source>
        <extracomment>--rules: %1 the property&apos;s name</extracomment>
        <translation>il manque « : » après « %1 »</translation>
    </message>
    <message>
        <source>a class is missing</source>
        <extracomment>--rules: where a class such as upper or [abc] should stand</extracomment>
        <translation>il manque une classe</translation>
    </message>
    <message>
        <source>unknown class &apos;%1&apos; (upper, lower, digit, special, ascii-printable, unicode or a set in [ ])</source>
        <extracomment>--rules: %1 the name given; the names stay in English</extracomment>
        <translation>classe inconnue « %1 » (upper, lower, digit, special, ascii-printable, unicode ou un ensemble entre [ ])</translation>
    </message>
    <message>
        <source>&apos;[&apos; is not closed by &apos;]&apos;</source>
        <extracomment>--rules</extracomment>
        <translation>« [ » n&apos;est pas fermé par « ] »</translation>
    </message>
    <message>
        <source>&apos;-&apos; may stand only first in a set</source>
        <extracomment>--rules</extracomment>
        <translation>« - » ne peut figurer qu&apos;en tête d&apos;un ensemble</translation>
    </message>
    <message>
        <source>the set holds no ASCII printable character (&apos;]&apos; may stand only last)</source>
        <extracomment>--rules</extracomment>
        <translation>l&apos;ensemble ne contient aucun caractère ASCII imprimable (« ] » ne peut figurer qu&apos;en dernier)</translation>
    </message>
    <message>
        <source>a whole number is missing, not &apos;%1&apos;</source>
        <extracomment>--rules: %1 what stands where a number should</extracomment>
        <translation>il manque un nombre entier, pas « %1 »</translation>
    </message>
    <message>
        <source>the number %1 is too large</source>
        <extracomment>--rules: %1 the number</extracomment>
        <translation>le nombre %1 est trop grand</translation>
    </message>
    <message>
        <source>max-consecutive must be at least 1</source>
        <extracomment>--rules</extracomment>
        <translation>max-consecutive doit valoir au moins 1</translation>
    </message>
    <message>
        <source>&apos;;&apos; is missing before &apos;%1&apos;</source>
        <extracomment>--rules: %1 the character found</extracomment>
        <translation>il manque « ; » avant « %1 »</translation>
    </message>
    <message>
        <source>minlength is above maxlength %1</source>
        <extracomment>--rules: no password can meet them; %1 the maxlength</extracomment>
        <translation>minlength dépasse maxlength %1</translation>
    </message>
    <message>
        <source>minlength is above %1, the longest password</source>
        <extracomment>--rules: %1 the longest password the program makes</extracomment>
        <translation>minlength dépasse %1, le mot de passe le plus long</translation>
    </message>
    <message>
        <source>--exclude leaves no character of &apos;%1&apos;</source>
        <extracomment>--rules: %1 the class as written</extracomment>
        <translation>--exclude ne laisse aucun caractère de « %1 »</translation>
    </message>
    <message>
        <source>with one character to draw from, max-consecutive allows no password of the length asked for</source>
        <extracomment>--rules</extracomment>
        <translation>avec un seul caractère à tirer, max-consecutive ne permet aucun mot de passe de la longueur demandée</translation>
    </message>
    <message>
        <source>too many overlapping required groups to count exactly</source>
        <extracomment>--rules</extracomment>
        <translation>trop de groupes requis qui se chevauchent pour compter exactement</translation>
    </message>
    <message>
        <source>the length %1 is outside what the rules allow</source>
        <extracomment>--rules: %1 the length asked for</extracomment>
        <translation>la longueur %1 sort de ce que les règles permettent</translation>
    </message>
    <message>
        <source>--rules: %1 (at character %2)</source>
        <extracomment>error: %1 the cause, %2 where it stands in the rules, counted in characters from 1</extracomment>
        <translation>--rules : %1 (au caractère %2)</translation>
    </message>
    <message>
        <source>--bits %1: no length up to %2 reaches it; the best guessing floor is %3 bits, at length %4</source>
        <extracomment>error: %1 the bits asked for, %2 the longest length, %3 the best floor, %4 its length</extracomment>
        <translation>--bits %1 : aucune longueur jusqu&apos;à %2 ne l&apos;atteint ; le meilleur plancher de devinette est de %3 bits, à la longueur %4</translation>
    </message>
    <message>
        <source>A site&apos;s password rules, as sign-up forms give them, for example &quot;minlength: 8; maxlength: 16; required: upper; required: digit; allowed: lower, [-_!]&quot;; in place of the classes, own symbols, dubious and pronounceable options. Every password that meets them is equally likely.</source>
        <extracomment>--help: --rules; the names in the example stay in English</extracomment>
        <translation>Les règles de mot de passe d&apos;un site, telles que les formulaires d&apos;inscription les donnent, par exemple &quot;minlength: 8; maxlength: 16; required: upper; required: digit; allowed: lower, [-_!]&quot; ; à la place des classes, des symboles personnels et des options de confusion et de prononçabilité. Chaque mot de passe qui les respecte est également probable.</translation>
    </message>
    <message>
        <source>RULES</source>
        <extracomment>--help: what --rules takes</extracomment>
        <translation>RÈGLES</translation>
    </message>
    <message>
        <source>Characters never drawn, whatever class holds them.</source>
        <extracomment>--help: --exclude</extracomment>
        <translation>Caractères jamais tirés, quelle que soit la classe qui les contient.</translation>
    </message>
    <message>
        <source>CHARACTERS</source>
        <extracomment>--help: what --exclude takes</extracomment>
        <translation>CARACTÈRES</translation>
    </message>
    <message>
        <source>Use the shortest length whose guessing floor reaches B bits (in place of --length).</source>
        <extracomment>--help: --bits</extracomment>
        <translation>Prendre la longueur la plus courte dont le plancher de devinette atteint B bits (à la place de --length).</translation>
    </message>
    <message>
        <source>--bits takes a number of bits above 0, up to %1, not &apos;%2&apos;</source>
        <extracomment>error: %1 the largest, %2 the value given</extracomment>
        <translation>--bits prend un nombre de bits supérieur à 0, jusqu&apos;à %1, pas « %2 »</translation>
    </message>
    <message>
        <source>--bits chooses the length: it cannot be combined with %1</source>
        <extracomment>error: %1 the option given beside --bits</extracomment>
        <translation>--bits choisit la longueur : il ne peut pas être combiné avec %1</translation>
    </message>
    <message>
        <source>With --words: the list %1 (Debian&apos;s diceware and wfrench packages), or a file of one word a line (./NAME for a file of that name). Default: the list of your language, else English.</source>
        <extracomment>--help: --word-list; %1 the names</extracomment>
        <translation>Avec --words : la liste %1 (paquets Debian diceware et wfrench), ou un fichier d’un mot par ligne (./NOM pour un fichier de ce nom). Par défaut : la liste de votre langue, sinon l’anglais.</translation>
    </message>
    <message>
        <source>NAME|FILE</source>
        <extracomment>--help: what --word-list takes</extracomment>
        <translation>NOM|FICHIER</translation>
    </message>
    <message>
        <source>With --words: the text between the words (default a space; empty for none).</source>
        <extracomment>--help: --separator</extracomment>
        <translation>Avec --words : le texte entre les mots (par défaut une espace ; vide pour aucun).</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>--help: what --separator takes</extracomment>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>With --words: each word&apos;s first letter as listed (none), capitalised (first), or capitalised or not at random (random).</source>
        <extracomment>--help: --capitalize; the three values stay</extracomment>
        <translation>Avec --words : la première lettre de chaque mot telle que dans la liste (none), en majuscule (first), ou en majuscule ou non au hasard (random).</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>error: %1 the option given, %2 the one it needs</extracomment>
        <translation>%1 demande %2</translation>
    </message>
    <message>
        <source>%1 cannot be combined with %2</source>
        <extracomment>error: %1 and %2 two options</extracomment>
        <translation>%1 ne peut pas être combiné avec %2</translation>
    </message>
    <message>
        <source>--separator cannot hold control characters</source>
        <extracomment>error</extracomment>
        <translation>--separator ne peut pas contenir de caractères de contrôle</translation>
    </message>
    <message>
        <source>--capitalize takes none, first or random, not &apos;%1&apos;</source>
        <extracomment>error: %1 the value given</extracomment>
        <translation>--capitalize prend none, first ou random, pas « %1 »</translation>
    </message>
    <message>
        <source>--word-list needs a name or a file</source>
        <extracomment>error</extracomment>
        <translation>--word-list demande un nom ou un fichier</translation>
    </message>
    <message>
        <source>two different phrases of these words could print the same text with the separator &apos;%1&apos; (a word holds it, or words joined make others): choose a separator that no word holds</source>
        <extracomment>why no passphrase can be made: %1 the separator</extracomment>
        <translation>deux phrases différentes de ces mots pourraient donner le même texte avec le séparateur « %1 » (un mot le contient, ou des mots joints en forment d’autres) : choisissez un séparateur qu’aucun mot ne contient</translation>
    </message>
    <message>
        <source>whether two different phrases of these words could print the same text with the separator &apos;%1&apos; takes too long to settle: choose a separator that no word holds</source>
        <extracomment>why no passphrase can be made: %1 the separator</extracomment>
        <translation>savoir si deux phrases différentes de ces mots pourraient donner le même texte avec le séparateur « %1 » prendrait trop de temps : choisissez un séparateur qu’aucun mot ne contient</translation>
    </message>
    <message>
        <source>--every-class adds a numeral, but the words and the separator hold every numeral, so a phrase would not show where it went</source>
        <extracomment>why no passphrase can be made</extracomment>
        <translation>--every-class ajoute un chiffre, mais les mots et le séparateur contiennent tous les chiffres, si bien qu’une phrase ne montrerait pas où il se trouve</translation>
    </message>
    <message>
        <source>--every-class adds a special symbol, but the words and the separator hold every special symbol, so a phrase would not show where it went</source>
        <extracomment>why no passphrase can be made</extracomment>
        <translation>--every-class ajoute un symbole spécial, mais les mots et le séparateur contiennent tous les symboles spéciaux, si bien qu’une phrase ne montrerait pas où il se trouve</translation>
    </message>
    <message>
        <source>the word list &apos;%1&apos; is not installed: install the Debian package %2 (%3 is missing)</source>
        <extracomment>error: %1 the list&apos;s name, %2 the Debian package, %3 the file</extracomment>
        <translation>la liste de mots « %1 » n’est pas installée : installez le paquet Debian %2 (%3 est absent)</translation>
    </message>
    <message>
        <source>cannot read the word list %1: %2</source>
        <extracomment>error: %1 the list, %2 the system&apos;s reason</extracomment>
        <translation>impossible de lire la liste de mots %1 : %2</translation>
    </message>
    <message>
        <source>the word list %1 is not a regular file</source>
        <extracomment>error: %1 the list</extracomment>
        <translation>la liste de mots %1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the word list %1 is larger than %2 MiB</source>
        <extracomment>error: %1 the list, %2 the largest size in MiB</extracomment>
        <translation>la liste de mots %1 dépasse %2 Mio</translation>
    </message>
    <message>
        <source>the word list %1 is not UTF-8 text (line %2)</source>
        <extracomment>error: %1 the list, %2 the line</extracomment>
        <translation>la liste de mots %1 n’est pas du texte UTF-8 (ligne %2)</translation>
    </message>
    <message>
        <source>the word list %1 holds a control character in line %2</source>
        <extracomment>error: %1 the list, %2 the line</extracomment>
        <translation>la liste de mots %1 contient un caractère de contrôle à la ligne %2</translation>
    </message>
    <message>
        <source>the word list %1 has %2 distinct words; at least %3 are needed, since fewer give under 10 bits a word</source>
        <extracomment>error: %1 the list, %2 its distinct words, %3 the fewest allowed</extracomment>
        <translation>la liste de mots %1 compte %2 mots distincts ; il en faut au moins %3, car moins donnent moins de 10 bits par mot</translation>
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
Codes de sortie :
  0                    Terminé.
  1                    Trop de collisions : les mots de passe déjà créés sont
                       affichés.
  2                    Une option ou une valeur inutilisable, ou des options
                       qui ne peuvent produire aucun mot de passe.
  3                    La sortie n&apos;a pas pu être écrite, ou une liste de mots
                       n&apos;a pas pu être lue.
  4                    Aucun affichage sur lequel ouvrir la fenêtre.
  5                    La bibliothèque de la fenêtre n&apos;a pas pu être chargée
                       (installation endommagée).
</translation>
    </message>
    <message>
        <source>--rules takes the place of %1; only --length, --exclude and --bits go with it</source>
        <extracomment>error: %1 the option given beside --rules</extracomment>
        <translation>--rules remplace %1 ; seuls --length, --exclude et --bits vont avec</translation>
    </message>
    <message>
        <source>the rules do not allow the separator &apos;%1&apos;: give --separator one they allow</source>
        <extracomment>why no passphrase can be made: %1 the separator</extracomment>
        <translation>les règles n&apos;admettent pas le séparateur « %1 » : donnez avec --separator un séparateur qu&apos;elles admettent</translation>
    </message>
    <message>
        <source>the rules require %1, which --capitalize none never prints: use --capitalize first or random</source>
        <extracomment>why no passphrase can be made: %1 a required group as the rules write it</extracomment>
        <translation>les règles exigent %1, que --capitalize none n&apos;écrit jamais : utilisez --capitalize first ou random</translation>
    </message>
    <message>
        <source>the rules require %1, which no word and not the separator holds: add --every-class for a numeral and a symbol</source>
        <extracomment>why no passphrase can be made: %1 a required group as the rules write it</extracomment>
        <translation>les règles exigent %1, qu&apos;aucun mot ni le séparateur ne contient : ajoutez --every-class pour un chiffre et un symbole</translation>
    </message>
    <message>
        <source>the rules require %1, which no phrase of these words can hold</source>
        <extracomment>why no passphrase can be made: %1 a required group as the rules write it</extracomment>
        <translation>les règles exigent %1, qu&apos;aucune phrase de ces mots ne peut contenir</translation>
    </message>
    <message>
        <source>the rules allow no word of the list as it would be printed</source>
        <extracomment>why no passphrase can be made</extracomment>
        <translation>les règles n&apos;admettent aucun mot de la liste sous la forme où il serait écrit</translation>
    </message>
    <message>
        <source>--every-class adds a numeral, but the rules allow none that the words and the separator leave free</source>
        <extracomment>why no passphrase can be made</extracomment>
        <translation>--every-class ajoute un chiffre, mais les règles n&apos;en admettent aucun que les mots et le séparateur laissent libre</translation>
    </message>
    <message>
        <source>--every-class adds a special symbol, but the rules allow none that the words and the separator leave free</source>
        <extracomment>why no passphrase can be made</extracomment>
        <translation>--every-class ajoute un symbole spécial, mais les règles n&apos;en admettent aucun que les mots et le séparateur laissent libre</translation>
    </message>
    <message>
        <source>no phrase of %1 words fits the rules&apos; lengths: the list makes phrases of %2 to %3 characters; give --words another count</source>
        <extracomment>why no passphrase can be made: %1 the words, %2 and %3 the shortest and longest phrase of that many words the list makes</extracomment>
        <translation>aucune phrase de %1 mots ne tient dans les longueurs des règles : la liste donne des phrases de %2 à %3 caractères ; donnez à --words un autre nombre</translation>
    </message>
    <message>
        <source>no phrase of %1 words meets the rules (runs of one character across the words): choose another separator or count</source>
        <extracomment>why no passphrase can be made: %1 the words</extracomment>
        <translation>aucune phrase de %1 mots ne respecte les règles (suites d&apos;un même caractère à travers les mots) : choisissez un autre séparateur ou un autre nombre</translation>
    </message>
    <message>
        <source>counting the phrases under these rules exactly would take too long: choose a separator that no word holds, or fewer words</source>
        <extracomment>why no passphrase can be made</extracomment>
        <translation>compter exactement les phrases selon ces règles prendrait trop de temps : choisissez un séparateur qu&apos;aucun mot ne contient, ou moins de mots</translation>
    </message>
    <message>
        <source>--rules: chose no separator (the rules allow neither a space nor a symbol between the words)</source>
        <extracomment>note on stderr: no separator the rules allow</extracomment>
        <translation>--rules : aucun séparateur choisi (les règles n&apos;admettent entre les mots ni espace ni symbole)</translation>
    </message>
    <message>
        <source>--rules: chose --separator &apos;%1&apos; (the rules do not allow a space)</source>
        <extracomment>note on stderr: %1 the separator chosen</extracomment>
        <translation>--rules : --separator « %1 » choisi (les règles n&apos;admettent pas l&apos;espace)</translation>
    </message>
    <message>
        <source>--rules: chose --capitalize first (the rules require a capital)</source>
        <extracomment>note on stderr</extracomment>
        <translation>--rules : --capitalize first choisi (les règles exigent une majuscule)</translation>
    </message>
    <message>
        <source>--rules: chose --every-class (the rules require a numeral or a symbol)</source>
        <extracomment>note on stderr</extracomment>
        <translation>--rules : --every-class choisi (les règles exigent un chiffre ou un symbole)</translation>
    </message>
    <message>
        <source>the longest phrase of these words and separator would pass %1 characters: choose fewer words, shorter ones or a shorter separator</source>
        <extracomment>why no passphrase can be made: %1 the longest phrase allowed, in characters</extracomment>
        <translation>la plus longue phrase de ces mots et de ce séparateur dépasserait %1 caractères : choisissez moins de mots, des mots plus courts ou un séparateur plus court</translation>
    </message>
    <message>
        <source>--generate %1 asks for more passwords than the %2 different ones these options can make</source>
        <extracomment>error: %1 the passwords asked for, %2 how many different ones the options make</extracomment>
        <translation>--generate %1 demande plus de mots de passe que les %2 différents que ces options peuvent produire</translation>
    </message>
    <message>
        <source>See --help for the options.</source>
        <extracomment>after an unknown option, Qt&apos;s text before it</extracomment>
        <translation>Les options sont dans --help.</translation>
    </message>
    <message>
        <source>Character classes, any of u (upper case, A to Z), l (lower case, a to z), n (numerals, 0 to 9), s (special symbols, ~!@#$%^&amp;*()-,.=+&lt;&gt;).</source>
        <extracomment>--help: --classes; the letters stay</extracomment>
        <translation>Classes de caractères, parmi u (majuscules, de A à Z), l (minuscules, de a à z), n (chiffres, de 0 à 9), s (symboles spéciaux, ~!@#$%^&amp;*()-,.=+&lt;&gt;).</translation>
    </message>
    <message>
        <source>the word &apos;%2&apos; holds the separator &apos;%1&apos;, so two different phrases could print the same text: choose a separator that no word holds</source>
        <extracomment>why no passphrase can be made: %1 the separator, %2 a word of the list</extracomment>
        <translation>le mot « %2 » contient le séparateur « %1 », si bien que deux phrases différentes pourraient donner le même texte : choisissez un séparateur qu&apos;aucun mot ne contient</translation>
    </message>
    <message>
        <source>no preset is stored (store one with --save-preset)</source>
        <extracomment>after --presets, on stderr</extracomment>
        <translation>aucun préréglage enregistré (en enregistrer un avec --save-preset)</translation>
    </message>
    <message>
        <source>--save-preset needs drawing options to store (see --help)</source>
        <extracomment>error</extracomment>
        <translation>--save-preset demande des options de tirage à enregistrer (voir --help)</translation>
    </message>
    <message>
        <source>Preset %1 replaced: %2</source>
        <extracomment>after --save-preset: %1 the name, %2 the options stored in its place</extracomment>
        <translation>Préréglage %1 remplacé : %2</translation>
    </message>
    <message>
        <source>the preset %1 was stored, but saying so failed: %2</source>
        <extracomment>error: %1 the preset&apos;s name, %2 the system&apos;s reason</extracomment>
        <translation>le préréglage %1 a été enregistré, mais la confirmation n&apos;a pas pu être écrite : %2</translation>
    </message>
    <message>
        <source>maxlength must be at least 1</source>
        <extracomment>--rules</extracomment>
        <translation>maxlength doit valoir au moins 1</translation>
    </message>
    <message numerus="yes">
        <source>the required groups need at least %n characters</source>
        <extracomment>--rules: %n the fewest characters that hold every required group</extracomment>
        <translation>
            <numerusform>les groupes requis demandent au moins %n caractère</numerusform>
            <numerusform>les groupes requis demandent au moins %n caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>the length %1 is outside what the rules allow, %2 to %3</source>
        <extracomment>--rules: %1 the length asked for, %2 to %3 the lengths the rules allow</extracomment>
        <translation>la longueur %1 sort de ce que les règles permettent, de %2 à %3</translation>
    </message>
    <message>
        <source>unknown property &apos;%1&apos; passed over</source>
        <extracomment>warning: %1 the property&apos;s name</extracomment>
        <translation>propriété inconnue « %1 » ignorée</translation>
    </message>
    <message>
        <source>no word list is named &apos;%1&apos;: the names are %2, and ./%1 names a file</source>
        <extracomment>error: %1 the name given, %2 the names there are</extracomment>
        <translation>aucune liste de mots ne s&apos;appelle « %1 » : les noms sont %2, et ./%1 désigne un fichier</translation>
    </message>
    <message>
        <source>--bits %1: no count of words up to %2 reaches it; the best guessing floor is %3 bits</source>
        <extracomment>error: %1 the bits asked for, %2 the most words, %3 their guessing floor</extracomment>
        <translation>--bits %1 : aucun nombre de mots jusqu&apos;à %2 ne l&apos;atteint ; le meilleur plancher de devinette est de %3 bits</translation>
    </message>
    <message>
        <source>--words needs a count, or --bits to choose it</source>
        <extracomment>error</extracomment>
        <translation>--words demande un nombre, ou --bits pour le choisir</translation>
    </message>
    <message>
        <source>--bits chooses the count of words: give --words without one</source>
        <extracomment>error</extracomment>
        <translation>--bits choisit le nombre de mots : donnez --words sans nombre</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read: %2</source>
        <extracomment>error: %1 the settings file, %2 the system&apos;s reason</extracomment>
        <translation>le fichier de réglages %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>the preset was not stored: another program has kept the settings file %1 busy for %2 seconds</source>
        <extracomment>error: %1 the settings file, %2 how many seconds we waited</extracomment>
        <translation>le préréglage n&apos;a pas été enregistré : un autre programme a occupé le fichier de réglages %1 pendant %2 secondes</translation>
    </message>
    <message>
        <source>DOMAIN</source>
        <extracomment>--help: what --site takes</extracomment>
        <translation>DOMAINE</translation>
    </message>
    <message>
        <source>--rules with the known rules of the site DOMAIN (a subdomain finds its site; --sites lists them).</source>
        <extracomment>--help: --site</extracomment>
        <translation>--rules avec les règles connues du site DOMAINE (un sous-domaine trouve son site ; --sites les liste).</translation>
    </message>
    <message>
        <source>List the known sites and their rules: those shipped, and those of password-rules.json in the settings folder over them.</source>
        <extracomment>--help: --sites</extracomment>
        <translation>Lister les sites connus et leurs règles : ceux fournis, et par-dessus ceux de password-rules.json dans le dossier des réglages.</translation>
    </message>
    <message>
        <source>--site %1: not a known site (see --sites); give its rules with --rules</source>
        <extracomment>error: %1 the domain given</extracomment>
        <translation>--site %1 : pas un site connu (voir --sites) ; donnez ses règles avec --rules</translation>
    </message>
    <message>
        <source>the known sites</source>
        <extracomment>what could not be written</extracomment>
        <translation>les sites connus</translation>
    </message>
    <message>
        <source>Passphrases of N words, 1 to %1, each drawn at random from a word list, in place of passwords of characters; without N, beside --bits, the fewest words that reach B bits. With --every-class, a numeral and a special symbol more, each after a word drawn at random. With --rules or --site, phrases the site accepts, each as likely as any other; options not given are chosen to meet the rules.</source>
        <extracomment>--help: --words; %1 the most</extracomment>
        <translation>Des phrases de passe de N mots, 1 à %1, chacun tiré au hasard d’une liste de mots, au lieu de mots de passe faits de caractères ; sans N, avec --bits, le moins de mots qui atteignent B bits. Avec --every-class, un chiffre et un symbole spécial de plus, chacun après un mot tiré au hasard. Avec --rules ou --site, des phrases que le site accepte, chacune aussi probable que toute autre ; les options non données sont choisies pour respecter les règles.</translation>
    </message>
    <message>
        <source>--bits %1: no count of words up to %2 reaches it under these rules</source>
        <extracomment>why no passphrase can be made: %1 the bits asked for, %2 the most words</extracomment>
        <translation>--bits %1 : aucun nombre de mots jusqu&apos;à %2 ne l&apos;atteint selon ces règles</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Enter an integer.</source>
        <extracomment>message box after a box that holds no number</extracomment>
        <translation>Veuillez entrer un nombre entier.</translation>
    </message>
    <message>
        <source>Step up</source>
        <extracomment>accessible name of a spin button&apos;s upper arrow</extracomment>
        <translation>Augmenter</translation>
    </message>
    <message>
        <source>Step down</source>
        <extracomment>accessible name of a spin button&apos;s lower arrow</extracomment>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>%1 arrows</source>
        <extracomment>accessible name of a box&apos;s spin buttons: %1 the box&apos;s name</extracomment>
        <translation>Flèches de %1</translation>
    </message>
</context>
<context>
    <name>GeneratorDialog</name>
    <message>
        <source>Passwords for a site</source>
        <extracomment>caption of dialog 133</extracomment>
        <translation>Mots de passe pour un site</translation>
    </message>
    <message>
        <source>&amp;Site or rules:</source>
        <extracomment>label before 1030</extracomment>
        <translation>&amp;Site ou règles :</translation>
    </message>
    <message>
        <source>&amp;Length:</source>
        <extracomment>label before 1032</extracomment>
        <translation>&amp;Longueur :</translation>
    </message>
    <message>
        <source>or at least &amp;bits:</source>
        <extracomment>label before 1034</extracomment>
        <translation>ou au moins &amp;bits :</translation>
    </message>
    <message>
        <source>Co&amp;unt:</source>
        <extracomment>label before 1036</extracomment>
        <translation>&amp;Nombre :</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <extracomment>1038 button</extracomment>
        <translation>&amp;Générer</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>1040 button</extracomment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Sa&amp;ve...</source>
        <extracomment>1041 button</extracomment>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>Clear the clipboard &amp;after:</source>
        <extracomment>label before 1042</extracomment>
        <translation>Vider le presse-papiers &amp;après :</translation>
    </message>
    <message>
        <source>seconds (0: on closing)</source>
        <extracomment>label after 1042</extracomment>
        <translation>secondes (0 : à la fermeture)</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>2 button</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The rules</source>
        <extracomment>1031 accessible name</extracomment>
        <translation>Les règles</translation>
    </message>
    <message>
        <source>The site&apos;s rules in plain words, or what is wrong with them</source>
        <extracomment>1031 accessible description</extracomment>
        <translation>Les règles du site en clair, ou ce qui ne va pas</translation>
    </message>
    <message>
        <source>Strength</source>
        <extracomment>1035 accessible name</extracomment>
        <translation>Force</translation>
    </message>
    <message>
        <source>Passwords</source>
        <extracomment>1039 accessible name</extracomment>
        <translation>Mots de passe</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <extracomment>1043 accessible name</extracomment>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Length %1. %2</source>
        <extracomment>%1 the length the passwords have, %2 their strength</extracomment>
        <translation>Longueur %1. %2</translation>
    </message>
    <message>
        <source>The clipboard was cleared.</source>
        <translation>Le presse-papiers a été vidé.</translation>
    </message>
    <message>
        <source>Only %1 of %2: the rules allow few passwords, and none repeats in a run.</source>
        <extracomment>%1 the passwords made, %2 those asked for</extracomment>
        <translation>Seulement %1 sur %2 : les règles permettent peu de mots de passe, et aucun ne se répète dans une session.</translation>
    </message>
    <message>
        <source>Copied; the clipboard clears in %1 s.</source>
        <extracomment>%1 the seconds until the clipboard is cleared</extracomment>
        <translation>Copié ; le presse-papiers sera vidé dans %1 s.</translation>
    </message>
    <message>
        <source>Copied; the clipboard clears when this window closes.</source>
        <translation>Copié ; le presse-papiers sera vidé à la fermeture de cette fenêtre.</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <extracomment>%1 what is wrong, %2 where it stands in the rules, counted in characters from 1</extracomment>
        <translation>%1 (au caractère %2)</translation>
    </message>
    <message>
        <source>Type a site, such as example.com, or its password rules.</source>
        <translation>Saisissez un site, comme example.com, ou ses règles de mot de passe.</translation>
    </message>
    <message>
        <source>%1 is not a known site: type its password rules instead.</source>
        <extracomment>%1 the site typed</extracomment>
        <translation>%1 n&apos;est pas un site connu : saisissez plutôt ses règles de mot de passe.</translation>
    </message>
    <message>
        <source>No length reaches %1 bits; the best guessing floor is %2 bits, at length %3.</source>
        <extracomment>%1 the bits asked for, %2 the best guessing floor, %3 its length</extracomment>
        <translation>Aucune longueur n&apos;atteint %1 bits ; le meilleur plancher de devinette est de %2 bits, à la longueur %3.</translation>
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
        <translation>Général</translation>
    </message>
    <message>
        <source>&amp;Upper case letters (A - Z)</source>
        <extracomment>1002 check box</extracomment>
        <translation>Lettres &amp;majuscules (A - Z)</translation>
    </message>
    <message>
        <source>&amp;Lower case letters (a - z)</source>
        <extracomment>1003 check box</extracomment>
        <translation>Lettres m&amp;inuscules (a - z)</translation>
    </message>
    <message>
        <source>&amp;Numerals (0 - 9)</source>
        <extracomment>1004 check box</extracomment>
        <translation>C&amp;hiffres (0 - 9)</translation>
    </message>
    <message>
        <source>&amp;Exclude dubious symbols</source>
        <extracomment>1016 check box</extracomment>
        <translation>Sans symboles am&amp;bigus</translation>
    </message>
    <message>
        <source>Length:</source>
        <extracomment>label before 1006</extracomment>
        <translation>Taille&#x202f;:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <extracomment>label before 1027</extracomment>
        <translation>Nombre&#x202f;:</translation>
    </message>
    <message>
        <source>Advanced</source>
        <extracomment>1021 group box</extracomment>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>&amp;Special symbols (@, !, #, $, ...)</source>
        <extracomment>1005 check box</extracomment>
        <translation>Symboles &amp;spéciaux (@, !, #, ...)</translation>
    </message>
    <message>
        <source>&amp;Other (your symbols)</source>
        <extracomment>1017 check box</extracomment>
        <translation>&amp;Autres (les vôtres)</translation>
    </message>
    <message>
        <source>&amp;Pronouncing:</source>
        <extracomment>1019 check box</extracomment>
        <translation>Pro&amp;nonçable&#xa0;:</translation>
    </message>
    <message>
        <source>Any</source>
        <extracomment>label before 1015</extracomment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>label after 1015</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <extracomment>1008 button</extracomment>
        <translation>&amp;Générer</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <extracomment>1009 button</extracomment>
        <translation>Effa&amp;cer</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <extracomment>1010 button</extracomment>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>1011 button</extracomment>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>1012 button</extracomment>
        <translation>Enregist&amp;rer</translation>
    </message>
    <message>
        <source>A&amp;bout</source>
        <extracomment>1022 button</extracomment>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <extracomment>1013 button</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Banner: the Brindlewick web site</source>
        <extracomment>1001 accessible name</extracomment>
        <translation>Bannière&#xa0;: le site web de Brindlewick</translation>
    </message>
    <message>
        <source>Opens brindlewick.example in your web browser</source>
        <extracomment>1001 accessible description</extracomment>
        <translation>Ouvre brindlewick.example dans votre navigateur web</translation>
    </message>
    <message>
        <source>Your symbols</source>
        <extracomment>1018 accessible name</extracomment>
        <translation>Vos symboles</translation>
    </message>
    <message>
        <source>Pronouncing level</source>
        <extracomment>1015 accessible name</extracomment>
        <translation>Degré de prononçabilité</translation>
    </message>
    <message>
        <source>From any pronounceable password to normal</source>
        <extracomment>1015 accessible description</extracomment>
        <translation>Des mots de passe prononçables jusqu&apos;aux mots de passe normaux</translation>
    </message>
    <message>
        <source>Passwords</source>
        <extracomment>1014 accessible name</extracomment>
        <translation>Mots de passe</translation>
    </message>
    <message>
        <source>Visit Keywright&apos;s Homepage. Click Here!</source>
        <extracomment>1001 tool tip</extracomment>
        <translation>Visitez le site de Keywright. Cliquez ici&#xa0;!</translation>
    </message>
    <message>
        <source>Too many collisions.

Please adjust password settings:
a) increase password length or password structure;
b) decrease number of generated passwords.</source>
        <extracomment>message box after Generate</extracomment>
        <translation>Trop de collisions.

Veuillez modifier les réglages&#xa0;:
a) augmentez la longueur ou la structure des mots de passe&#xa0;;
b) réduisez le nombre de mots de passe générés.</translation>
    </message>
    <message>
        <source>Configure options above and click Generate...</source>
        <extracomment>hint in the empty list 1014</extracomment>
        <translation>Réglez les options ci-dessus et cliquez sur Générer...</translation>
    </message>
    <message>
        <source>Text files</source>
        <extracomment>save dialog filter name</extracomment>
        <translation>Fichiers texte</translation>
    </message>
</context>
<context>
    <name>KnownSites</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 the file of known sites&apos; rules, %2 what is wrong with it</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>not valid JSON: %1 (at byte %2)</source>
        <extracomment>%1 the parser&apos;s reason, in English; %2 the byte where it stopped, from 1</extracomment>
        <translation>JSON non valide : %1 (à l&apos;octet %2)</translation>
    </message>
    <message>
        <source>not an object of sites by domain</source>
        <translation>pas un objet de sites par domaine</translation>
    </message>
    <message>
        <source>the entry &apos;%1&apos; is not a domain with its &quot;password-rules&quot; text; passed over</source>
        <extracomment>%1 the entry&apos;s domain as written; password-rules stays in English</extracomment>
        <translation>l&apos;entrée &apos;%1&apos; n&apos;est pas un domaine avec son texte &quot;password-rules&quot; ; ignorée</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Copy</source>
        <extracomment>menu 132, 32771</extracomment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <extracomment>menu 132, 32772</extracomment>
        <translation>&amp;Tester</translation>
    </message>
</context>
<context>
    <name>RulesDescription</name>
    <message>
        <source>upper case letter</source>
        <translation>lettre majuscule</translation>
    </message>
    <message>
        <source>lower case letter</source>
        <translation>lettre minuscule</translation>
    </message>
    <message>
        <source>digit</source>
        <translation>chiffre</translation>
    </message>
    <message>
        <source>special symbol</source>
        <translation>symbole spécial</translation>
    </message>
    <message>
        <source>printable ASCII character</source>
        <translation>caractère ASCII imprimable</translation>
    </message>
    <message>
        <source>character</source>
        <translation>caractère</translation>
    </message>
    <message>
        <source>of %1</source>
        <extracomment>%1 the characters of a set, as the rules list them</extracomment>
        <translation>parmi %1</translation>
    </message>
    <message>
        <source>upper case letters</source>
        <translation>lettres majuscules</translation>
    </message>
    <message>
        <source>lower case letters</source>
        <translation>lettres minuscules</translation>
    </message>
    <message>
        <source>digits</source>
        <translation>chiffres</translation>
    </message>
    <message>
        <source>special symbols</source>
        <translation>symboles spéciaux</translation>
    </message>
    <message>
        <source>printable ASCII characters</source>
        <translation>caractères ASCII imprimables</translation>
    </message>
    <message>
        <source>any character</source>
        <translation>tout caractère</translation>
    </message>
    <message>
        <source>exactly %1 characters</source>
        <extracomment>%1 the only length the rules allow</extracomment>
        <translation>exactement %1 caractères</translation>
    </message>
    <message>
        <source>%1 to %2 characters</source>
        <extracomment>%1 the shortest length, %2 the longest</extracomment>
        <translation>%1 à %2 caractères</translation>
    </message>
    <message>
        <source> or </source>
        <extracomment>joins the classes of one required group: &quot;upper case letter or digit&quot;</extracomment>
        <translation> ou </translation>
    </message>
    <message>
        <source> and one </source>
        <extracomment>joins the required groups: &quot;one digit and one of !#$&quot;</extracomment>
        <translation> et 1 </translation>
    </message>
    <message>
        <source>at least one %1</source>
        <extracomment>%1 the required groups, joined</extracomment>
        <translation>au moins 1 %1</translation>
    </message>
    <message>
        <source>made of %1</source>
        <extracomment>%1 the classes a password may hold, joined by commas</extracomment>
        <translation>composé de %1</translation>
    </message>
    <message>
        <source>may also hold %1</source>
        <extracomment>%1 the further classes a password may hold, joined by commas</extracomment>
        <translation>peut aussi contenir %1</translation>
    </message>
    <message>
        <source>any printable ASCII character</source>
        <translation>tout caractère ASCII imprimable</translation>
    </message>
    <message>
        <source>no more than %1 identical characters in a row</source>
        <extracomment>%1 the longest run of one character the rules allow</extracomment>
        <translation>pas plus de %1 caractères identiques à la suite</translation>
    </message>
</context>
<context>
    <name>StartChoice</name>
    <message>
        <source>no display to open the window on (%1 is unset); see KeyWr --help for the command line</source>
        <extracomment>error when the window cannot open; %1 a variable&apos;s name, kept as it is</extracomment>
        <translation>aucun affichage sur lequel ouvrir la fenêtre (%1 n&apos;est pas défini) ; voir KeyWr --help pour la ligne de commande</translation>
    </message>
    <message>
        <source>no display to open the window on (%1 and %2 are unset); see KeyWr --help for the command line</source>
        <extracomment>error when the window cannot open; %1 and %2 variables&apos; names, kept as they are</extracomment>
        <translation>aucun affichage sur lequel ouvrir la fenêtre (%1 et %2 ne sont pas définis) ; voir KeyWr --help pour la ligne de commande</translation>
    </message>
    <message>
        <source>%1 is unset</source>
        <extracomment>a reason the window cannot open; %1 a variable&apos;s name, kept as it is</extracomment>
        <translation>%1 n&apos;est pas défini</translation>
    </message>
    <message>
        <source>the display %1 named by %2 does not answer</source>
        <extracomment>a reason the window cannot open; %1 a display (&quot;:1&quot;, &quot;wayland-1&quot;) and %2 the variable or option that names it, both kept as they are</extracomment>
        <translation>l&apos;affichage %1 indiqué par %2 ne répond pas</translation>
    </message>
    <message>
        <source>no display to open the window on (%1); see KeyWr --help for the command line</source>
        <extracomment>error when the window cannot open; %1 one reason or more, joined by commas</extracomment>
        <translation>aucun affichage sur lequel ouvrir la fenêtre (%1) ; voir KeyWr --help pour la ligne de commande</translation>
    </message>
</context>
<context>
    <name>StrengthTip</name>
    <message>
        <source>These options make no password</source>
        <extracomment>tool tip of 1008</extracomment>
        <translation>Ces options ne produisent aucun mot de passe</translation>
    </message>
    <message>
        <source>These options make only the text &quot;%1&quot;</source>
        <extracomment>tool tip of 1008: %1 the only text they make</extracomment>
        <translation>Ces options ne produisent que le texte «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Each password: %1 bits of entropy (guessing floor %2 bits)</source>
        <extracomment>tool tip of 1008: %1 and %2 figures with one decimal</extracomment>
        <translation>Chaque mot de passe&#xa0;: %1 bits d&apos;entropie (plancher de devinette %2 bits)</translation>
    </message>
    <message>
        <source>; %1% of results are &quot;%2&quot;</source>
        <extracomment>added to the tool tip of 1008: %1 a percentage, %2 the error text</extracomment>
        <translation> ; %1&#xa0;% des résultats sont «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Keywright...</source>
        <extracomment>string 101</extracomment>
        <translation>À &amp;propos de Keywright...</translation>
    </message>
    <message>
        <source>You should select a password first.</source>
        <extracomment>string 102</extracomment>
        <translation>Veuillez d&apos;abord sélectionner un mot de passe.</translation>
    </message>
    <message>
        <source>Yeah, right! Once again?</source>
        <extracomment>string 103</extracomment>
        <translation>Exactement&#xa0;! Encore une fois&#xa0;?</translation>
    </message>
    <message>
        <source>Correct</source>
        <extracomment>string 104</extracomment>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Invalid password! Please try again.</source>
        <extracomment>string 105</extracomment>
        <translation>Mot de passe incorrect&#xa0;! Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <extracomment>string 106</extracomment>
        <translation>Mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>string 107</extracomment>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Row %1 holds the character “%2” (U+%3), which a text file of one byte per character cannot hold. Saving stopped there: %4 holds the rows before it.</source>
        <extracomment>string 140: %1 the row counted from 1, %2 the character, %3 its code in hexadecimal, %4 the file&apos;s path</extracomment>
        <translation>La ligne %1 contient le caractère «&#xa0;%2&#xa0;» (U+%3), qu&apos;un fichier texte d&apos;un octet par caractère ne peut pas contenir. L&apos;enregistrement s&apos;est arrêté là&#xa0;: %4 contient les lignes précédentes.</translation>
    </message>
    <message>
        <source>An unknown error occurred while accessing %1.</source>
        <extracomment>string 61857: %1 is the file&apos;s path</extracomment>
        <translation>Une erreur inconnue s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>%1 was not found.</source>
        <extracomment>string 61858: %1 is the file&apos;s path</extracomment>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 contains an incorrect path.</source>
        <extracomment>string 61859: %1 is the file&apos;s path</extracomment>
        <translation>%1 contient un chemin incorrect.</translation>
    </message>
    <message>
        <source>Could not open %1 because there are too many open files.</source>
        <extracomment>string 61860: %1 is the file&apos;s path</extracomment>
        <translation>Impossible d&apos;ouvrir %1, car trop de fichiers sont ouverts.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <extracomment>string 61861: %1 is the file&apos;s path</extracomment>
        <translation>L&apos;accès à %1 a été refusé.</translation>
    </message>
    <message>
        <source>An incorrect file handle was associated with %1.</source>
        <extracomment>string 61862: %1 is the file&apos;s path</extracomment>
        <translation>Un descripteur de fichier incorrect était associé à %1.</translation>
    </message>
    <message>
        <source>Could not create %1 because the directory is full.</source>
        <extracomment>string 61864: %1 is the file&apos;s path</extracomment>
        <translation>Impossible de créer %1, car le répertoire est plein.</translation>
    </message>
    <message>
        <source>Encountered a hardware I/O error while accessing %1.</source>
        <extracomment>string 61866: %1 is the file&apos;s path</extracomment>
        <translation>Une erreur matérielle d&apos;entrée-sortie s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>Encountered a sharing violation while accessing %1.</source>
        <extracomment>string 61867: %1 is the file&apos;s path</extracomment>
        <translation>Une violation de partage s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>Encountered a locking violation while accessing %1.</source>
        <extracomment>string 61868: %1 is the file&apos;s path</extracomment>
        <translation>Une violation de verrouillage s&apos;est produite lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>Disk full while accessing %1.</source>
        <extracomment>string 61869: %1 is the file&apos;s path</extracomment>
        <translation>Disque plein lors de l&apos;accès à %1.</translation>
    </message>
    <message>
        <source>Keywright could not store your options.

%1

Choose OK to try again, or Cancel to close without storing them.</source>
        <extracomment>string 141: %1 a sentence that names the settings file and the cause</extracomment>
        <translation>Keywright n&apos;a pas pu enregistrer vos options.

%1

Choisissez OK pour réessayer, ou Annuler pour fermer sans les enregistrer.</translation>
    </message>
</context>
<context>
    <name>TestPasswordDialog</name>
    <message>
        <source>Test new password</source>
        <extracomment>caption of dialog 131</extracomment>
        <translation>Tester le nouveau mot de passe</translation>
    </message>
    <message>
        <source>New password:</source>
        <extracomment>label before 1023</extracomment>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Just test it:</source>
        <extracomment>label before 1024</extracomment>
        <translation>Saisissez-le&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Show password</source>
        <extracomment>1025 check box</extracomment>
        <translation>&amp;Afficher le mot de passe</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>1 button</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>2 button</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Banner: the Brindlewick web site</source>
        <extracomment>1001 accessible name</extracomment>
        <translation>Bannière&#xa0;: le site web de Brindlewick</translation>
    </message>
    <message>
        <source>Opens brindlewick.example in your web browser</source>
        <extracomment>1001 accessible description</extracomment>
        <translation>Ouvre brindlewick.example dans votre navigateur web</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Mi&amp;nimize</source>
        <extracomment>window menu item</extracomment>
        <translation>Réd&amp;uire</translation>
    </message>
    <message>
        <source>&amp;Close	Alt+F4</source>
        <extracomment>window menu item; the shortcut stays after the tab</extracomment>
        <translation>&amp;Fermer	Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Passwords for a Site...</source>
        <translation>&amp;Mots de passe pour un site...</translation>
    </message>
</context>
</TS>
