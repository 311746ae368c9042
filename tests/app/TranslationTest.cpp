// SPDX-License-Identifier: MIT
// The German and French translations against the texts they translate: every text of the
// string table, the dialog templates and the list menu has a finished translation under its
// table's context in the built-in translation, every translation keeps its source's
// placeholders, and no two controls of a dialog share an accelerator that their English texts
// do not share.
#include "res/Resources.h"
#include "res/TranslatableTexts.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace kw::test {
namespace {

// Holds the translations to the English texts, running every test once per language. Two forms of
// a translation are examined: the built-in .qm, asked through a QTranslator, and its .ts source,
// parsed by ReadTs, which alone shows unfinished marks, plural forms and comments. The texts to
// look for come from res::TranslatableTexts() and, for the accelerators of each dialog, from
// res::DialogTexts(). A text is identified by its context together with its English source, in
// both forms.
const char* const kLanguages[] = {"de", "fr"};

using TText = res::TTranslatableText;

// Accelerators are compared within one dialog at a time, and only for the dialogs in this list; a
// new dialog has to be added here to be covered.
const TDialogTemplate* const kDialogs[] = {&res::kKeyWrDialog, &res::kAboutDialog,
                                           &res::kTestPasswordDialog, &res::kGeneratorDialog};

// Collects into a set, so a translation may reorder or repeat placeholders but not drop or add
// one: "%1 of %2" and "%2: %1" both give {%1, %2}.
QSet<QString> Placeholders(const QString& text)
{
    // The digits are matched greedily, so "%12" is one placeholder and not "%1" followed by a 2.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// The accelerator of a text: the character after a single ampersand, in lower case.
QChar Accelerator(const QString& text)
{
    // Stops one short of the end because a final ampersand has no character after it to read.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        // Steps over the second half of a doubled ampersand, which stands for a literal one. In "A
        // && &B" the pair is passed and the result is b.
        ++i;
    }
    // A null character means no accelerator; callers must test for it before comparing two texts.
    return {};
}

// One message element of a .ts file. The type is the attribute of its translation element and is
// empty once the translation is finished.
struct TMessage {
    QString context, source, comment, type;
    QStringList translations;  // one, or a plural's forms
};

// The messages of a translation source, as lrelease reads them.
std::vector<TMessage> ReadTs(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<TMessage> messages;
    QString context;
    // Kept between turns of the loop, because the plural mark stands on the message element while
    // the texts come in later elements.
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            // A context's name comes before its messages and holds for all of them until the next
            // name.
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            numerus = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
            // The branches below fill in messages.back(), so they rely on this element having been
            // met first.
            messages.push_back({context, {}, {}, {}, {}});
        } else if (xml.name() == u"source") {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == u"extracomment") {
            messages.back().comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            messages.back().type = xml.attributes().value(QStringLiteral("type")).toString();
            // A plural's translation element holds numerusform children, on which
            // readElementText() would raise an error. Left unread, they are reached by the loop
            // and added one by one.
            if (!numerus)
                messages.back().translations << xml.readElementText();
        } else if (xml.name() == u"numerusform") {
            messages.back().translations << xml.readElementText();
        }
    }
    // The loop also ends at malformed XML, so this tells a file read to its end from one cut
    // short.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

class TranslationTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test body from running with an empty translator.
        ASSERT_TRUE(m_Translator.load(QStringLiteral(":/i18n/keywright_%1.qm").arg(GetParam())))
            << "no built-in translation for " << GetParam();
    }

    // Asks the translator directly, without installing it. A text it lacks comes back empty
    // instead of falling back to English as tr() would, which lets the tests notice the gap.
    QString Translated(const TText& text) const
    {
        return m_Translator.translate(text.context, text.source.toUtf8().constData());
    }

    QTranslator m_Translator;
};

TEST_P(TranslationTest, EveryTableTextHasATranslationUnderItsContext)
{
    for (const TText& text : res::TranslatableTexts()) {
        SCOPED_TRACE(std::string(text.context) + ": " + text.source.toStdString());
        const QString translated = Translated(text);
        EXPECT_FALSE(translated.trimmed().isEmpty());
        EXPECT_EQ(Placeholders(translated), Placeholders(text.source));
    }
}

TEST_P(TranslationTest, EveryMessageOfTheSourceIsFinishedAndKeepsItsPlaceholders)
{
    // KW_TRANSLATION_SOURCES must be defined by the build as a string literal, since it is joined
    // to the file name at compile time.
    const std::vector<TMessage> messages =
        ReadTs(QStringLiteral(KW_TRANSLATION_SOURCES "/keywright_%1.ts").arg(GetParam()));
    // With no messages the loop below would check nothing and pass.
    ASSERT_FALSE(messages.empty());
    for (const TMessage& message : messages) {
        SCOPED_TRACE((message.context + QStringLiteral(": ") + message.source).toStdString());
        EXPECT_TRUE(message.type.isEmpty()) << "translation is " << message.type.toStdString();
        ASSERT_FALSE(message.translations.isEmpty());
        for (const QString& translation : message.translations) {
            EXPECT_FALSE(translation.trimmed().isEmpty());
            EXPECT_EQ(Placeholders(translation), Placeholders(message.source));
            // The tab before a window menu item's shortcut stays.
            EXPECT_EQ(translation.count(u'\t'), message.source.count(u'\t'));
        }
    }
}

// A translator sees where a text stands: the comment of a table's text names its ID.
TEST_P(TranslationTest, TheCommentOfATableTextNamesItsId)
{
    const std::vector<TMessage> messages =
        ReadTs(QStringLiteral(KW_TRANSLATION_SOURCES "/keywright_%1.ts").arg(GetParam()));
    for (const TText& text : res::TranslatableTexts()) {
        if (text.id <= 0)
            continue;
        SCOPED_TRACE(std::string(text.context) + ": " + text.source.toStdString());
        // The word boundaries keep a longer number from passing for the ID: 101 is not found in
        // 1012.
        const QRegularExpression id(QStringLiteral("\\b%1\\b").arg(text.id));
        EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                                [&](const TMessage& message) {
                                    // All three must hold for the same message, as an equal source
                                    // under another context is a separate message with its own
                                    // comment.
                                    return message.context == QLatin1String(text.context) &&
                                           message.source == text.source &&
                                           message.comment.contains(id);
                                }))
            << "no message with ID " << text.id << " in its comment";
    }
}

TEST_P(TranslationTest, NoTwoControlsShareAnAcceleratorTheirEnglishDoesNotShare)
{
    std::vector<std::vector<TText>> groups;
    for (const TDialogTemplate* dialog : kDialogs) {
        // The filter leaves out just the labels whose control number is 0.
        std::vector<TText> controls;
        for (const TText& text : res::DialogTexts(*dialog))
            if (text.control != 0 || text.kind != ControlKind::Label)
                controls.push_back(text);
        groups.push_back(controls);
    }
    std::vector<TText> menu;
    for (const TText& text : res::TranslatableTexts())
        if (std::string_view(text.context) == "Menu")
            menu.push_back(text);
    // The menu forms a group of its own, so its items are compared with each other and not with a
    // dialog's controls.
    groups.push_back(menu);

    for (const std::vector<TText>& group : groups) {
        for (std::size_t i = 0; i < group.size(); ++i) {
            for (std::size_t j = i + 1; j < group.size(); ++j) {
                const QChar mine = Accelerator(Translated(group[i]));
                // The null test comes first so that two texts without accelerators do not count as
                // sharing one.
                if (mine.isNull() || mine != Accelerator(Translated(group[j])))
                    continue;
                // A pair that shares a letter in English may share one here too, even a different
                // one: both on o there, both on a here.
                EXPECT_EQ(Accelerator(group[i].source), Accelerator(group[j].source))
                    << '"' << Translated(group[i]).toStdString() << "\" and \""
                    << Translated(group[j]).toStdString() << "\" share &"
                    << QString(mine).toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationTest, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<const char*>& row) {
                             return std::string(row.param);
                         });

}  // namespace
}  // namespace kw::test
