/*
 * Tests the restriction laboratory list. It checks how a line of text is matched to a catalogue
 * entry and how list files are encoded and decoded, either in the 8-bit code page or after a
 * byte-order mark. It also checks reading and writing those files on disk, including the refusals
 * for oversized and binary files, and the pure helpers behind the list window. Catalogue entries
 * are reached by index through entryAt. Several tests build a SelectionState vector with one value
 * per catalogue entry and pass it through rebuildLabList, handOverStates and selectedEntries, so
 * catalogue order and indices are assumptions the tests share. The window helpers map a mode text
 * to the commands, messages and printed lines the window uses.
 */
#include "core/common/textcase.h"
#include "core/restriction/enzymelist.h"
#include "core/windowrules/restrictiontexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace yarwick::restriction {
namespace {

    // Catalogue index of the EcoRI entry. The first match test asserts that the text there begins
    // with "EcoRI ", so a shifted catalogue fails there first rather than deep inside later tests.
    constexpr int kEcoRI = 114;

    // Returns the full entry text with its padding blanks. Other tests depend on its exact length.
    QString ecoRIText()
    {
        return entryAt(kEcoRI)->text.toString();
    }

    TEST(EnzymeListMatch, EcoRIInLowerCaseSelectsItWithoutTrailingBlanksNothing)
    {
        const QString text = ecoRIText();
        ASSERT_TRUE(text.startsWith(u"EcoRI "));
        // Entry texts are padded to a fixed width, here 36 characters. Trimming the blanks or
        // adding one more both give a different text, and neither may match.
        ASSERT_EQ(text.size(), 36);
        EXPECT_EQ(matchCatalogueEntry(text), kEcoRI);
        // Lower case still selects the entry, because only letter case is ignored.
        EXPECT_EQ(matchCatalogueEntry(text.toLower()), kEcoRI);
        // Matching compares the whole padded text. The trimmed name alone is not enough, and a
        // failed match gives -1.
        EXPECT_EQ(matchCatalogueEntry(text.trimmed()), -1);
        EXPECT_EQ(matchCatalogueEntry(text + u' '), -1);
        // An empty line also gives -1.
        EXPECT_EQ(matchCatalogueEntry(u""), -1);
    }

    TEST(EnzymeListMatch, EveryEntryTextSelectsItselfInEitherCase)
    {
        // Checks every catalogue index for a self-match in stored, lower and upper case, using the
        // ANSI-only case helpers. If two entries differed only in letter case, one of them would
        // fail here.
        for (int i = 0; i < kCatalogueSize; ++i) {
            const QString text = entryAt(i)->text.toString();
            EXPECT_EQ(matchCatalogueEntry(text), i) << i;
            EXPECT_EQ(matchCatalogueEntry(text::toLowerAnsi(text)), i) << i;
            EXPECT_EQ(matchCatalogueEntry(text::toUpperAnsi(text)), i) << i;
        }
    }

    // Case is ignored for letters only: a blank is not a tab, and a letter
    // is not a look-alike outside the 8-bit code page.
    TEST(EnzymeListMatch, OnlyLetterCaseIsIgnored)
    {
        // Index 5 is the blank right after "EcoRI". A tab there must not count as the same
        // character.
        QString tab = ecoRIText();
        tab[5] = u'\t';
        EXPECT_EQ(matchCatalogueEntry(tab), -1);
        QString kelvin = entryAt(139)->text.toString(); // KpnI
        ASSERT_TRUE(kelvin.startsWith(u"KpnI"));
        kelvin[0] = QChar(0x212A); // KELVIN SIGN folds to "k" in Unicode
        // The -1 shows that case folding stops at the 8-bit code page and does not use full
        // Unicode folding.
        EXPECT_EQ(matchCatalogueEntry(kelvin), -1);
    }

    TEST(EnzymeListFile, WritesCrLfInCodePageAndAnEmptyListAsNoBytes)
    {
        // An empty list encodes to zero bytes, not to a lone line ending.
        EXPECT_EQ(encodeEnzymeList({}), QByteArray());
        // Every item, empty ones included, is followed by CR LF. Trailing blanks are kept, and a
        // character that exists in the code page is written as a single byte.
        EXPECT_EQ(encodeEnzymeList({ QStringLiteral("A  "), QString(), QStringLiteral("\u00e9") }),
            QByteArray("A  \r\n\r\n\xE9\r\n"));
    }

    // One decoding case: a label shown on failure, the raw file bytes and the items expected from
    // them.
    struct DecodeCase {
        const char *name;
        QByteArray bytes;
        QStringList items;
    };

    TEST(EnzymeListFile, ReadsEveryLineEndingAndByteOrderMark)
    {
        const QString eco = ecoRIText();
        const QByteArray ecoBytes = eco.toLatin1();
        // Each line ending form, alone or mixed, splits items. A last line without an ending still
        // counts, empty lines are items, and blanks are kept. Without a mark the bytes are read in
        // the code page; a UTF-8 or UTF-16 mark switches the decoding and is not itself an item.
        // The UTF-16 arrays pass explicit lengths because they contain zero bytes. For example, 12
        // for little-endian is 2 mark bytes plus 5 two-byte characters.
        const DecodeCase cases[] = {
            { "CR LF", ecoBytes + "\r\nX \r\n", { eco, "X " } },
            { "LF", ecoBytes + "\nX \n", { eco, "X " } },
            { "CR", ecoBytes + "\rX \r", { eco, "X " } },
            { "last line without ending", ecoBytes + "\r\nX ", { eco, "X " } },
            { "empty lines are items", "\r\n\r\nA\r\n\r\n", { "", "", "A", "" } },
            { "mixed", "A\rB\nC\r\nD", { "A", "B", "C", "D" } },
            { "blank line kept", "   \r\n", { "   " } },
            { "code page", "\xB7\xE9\x80\r\n", { QStringLiteral("\u00b7\u00e9\u20ac") } },
            { "UTF-8 mark",
                "\xEF\xBB\xBF"
                "\xC3\xA9 \r\n",
                { QStringLiteral("\u00e9 ") } },
            { "UTF-16LE mark",
                QByteArray("\xFF\xFE"
                           "A\0 \0\r\0\n\0B\0",
                    12),
                { "A ", "B" } },
            { "UTF-16BE mark",
                QByteArray("\xFE\xFF"
                           "\0A\0 \0\n\0B",
                    10),
                { "A ", "B" } },
            { "empty file", "", {} },
        };
        // Each failure is tagged with the case name so the cases can be told apart.
        for (const DecodeCase &c : cases)
            EXPECT_EQ(decodeEnzymeList(c.bytes), c.items) << c.name;
    }

    TEST(EnzymeListFile, RoundTripsThroughAFileTrailingBlanksAndAllKept)
    {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // The same path is rewritten on each round, so each read sees only the latest write.
        const QString path = dir.filePath(QStringLiteral("lab.YWE"));
        // The first list is every entry grayed and then rebuilt, which gives the whole catalogue's
        // texts in order. The others are lower-case and padded user text with an empty item,
        // characters outside the code page, leading characters whose code-page bytes match a mark,
        // and an empty list.
        const QStringList lists[] = {
            rebuildLabList(handOverStates(std::vector<SelectionState>(kCatalogueSize, SelectionState::Grayed))).items,
            { ecoRIText().toLower(), QStringLiteral("  my own enzyme  "), QString(), QStringLiteral("\u00b7") },
            // characters the code page lacks are kept (written as UTF-8)
            { QStringLiteral("Eco\u2192RI"), ecoRIText() },
            // a first item that looks like a byte-order mark in the code page
            { QStringLiteral("\u00ff\u00feA"), QStringLiteral("B") },
            { QStringLiteral("\u00ef\u00bb\u00bfA") },
            {},
        };
        for (const QStringList &items : lists) {
            QString error;
            // A failed write fills the error out-parameter, which is shown in the assertion
            // message.
            ASSERT_TRUE(writeEnzymeListFile(path, items, &error)) << error.toStdString();
            const EnzymeListRead read = readEnzymeListFile(path);
            ASSERT_TRUE(read.ok);
            // The read must give back the exact list. Whatever encoding the writer picks must
            // therefore be the one the reader detects for each input.
            EXPECT_EQ(read.items, items);
        }
    }

    TEST(EnzymeListFile, FailuresSayWhyAndReadNothing)
    {
        QTemporaryDir dir;
        // A missing file fails with a non-empty reason and no items.
        const EnzymeListRead missing = readEnzymeListFile(dir.filePath(QStringLiteral("none.YWE")));
        EXPECT_FALSE(missing.ok);
        EXPECT_FALSE(missing.error.isEmpty());
        EXPECT_TRUE(missing.items.isEmpty());
        // The failure message names the file. The last argument picks the language of the message.
        EXPECT_TRUE(enzymeListReadFailedMessage(QStringLiteral("x.YWE"), missing, u"En").contains(u"x.YWE"));

        const QString big = dir.filePath(QStringLiteral("big.YWE"));
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // resize makes the file one byte over kEnzymeListMaxBytes without writing any content. The
        // read must then fail with the tooLarge flag set.
        ASSERT_TRUE(file.resize(kEnzymeListMaxBytes + 1));
        file.close();
        const EnzymeListRead tooLarge = readEnzymeListFile(big);
        EXPECT_FALSE(tooLarge.ok);
        EXPECT_TRUE(tooLarge.tooLarge);
        // The Spanish message for an oversized file is checked by a phrase from its text.
        EXPECT_TRUE(enzymeListReadFailedMessage(big, tooLarge, u"Es").contains(u"demasiado grande"));

        QString error;
        // Writing into a folder that does not exist fails and fills in the error.
        EXPECT_FALSE(writeEnzymeListFile(dir.filePath(QStringLiteral("no/such/folder/x.YWE")), { "A" }, &error));
        EXPECT_FALSE(error.isEmpty());
    }

    // A program or picture picked by mistake is no list: refused with a
    // reason, not read as thousands of garbage lines.
    TEST(EnzymeListFile, ABinaryFileIsRefusedAsNoText)
    {
        QTemporaryDir dir;
        // Starts with a fixed header, then appends 4096 bytes that cycle through 0..255, so
        // control bytes and zero bytes are present.
        QByteArray binary("\x7F"
                          "ELF\x02\x01\x01");
        for (int i = 0; i < 4096; ++i)
            binary += char(i % 256);
        const QString path = dir.filePath(QStringLiteral("program.YWE"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(binary);
        file.close();
        const EnzymeListRead read = readEnzymeListFile(path);
        EXPECT_FALSE(read.ok);
        // The notText flag tells this refusal apart from a missing or oversized file.
        EXPECT_TRUE(read.notText);
        EXPECT_TRUE(read.items.isEmpty());
        EXPECT_TRUE(enzymeListReadFailedMessage(path, read, u"En").contains(u"not text"));
        EXPECT_TRUE(enzymeListReadFailedMessage(path, read, u"Es").contains(u"no es un texto"));

        // Tests isEnzymeListText on its own. Tabs, empty items and characters beyond the code page
        // count as text; a 0x01 control character, a zero character or 0x7F does not.
        const struct {
            QStringList items;
            bool text;
        } cases[] = {
            { { ecoRIText(), QStringLiteral("a\tb"), QString() }, true },
            { { QStringLiteral("Eco\u2192RI") }, true },
            { { QStringLiteral("A\x01B") }, false },
            { { QString(QChar(0)) }, false },
            { { QStringLiteral("\x7F") }, false },
        };
        for (const auto &c : cases)
            EXPECT_EQ(isEnzymeListText(c.items), c.text) << c.items.join(u'|').toStdString();
    }

    TEST(EnzymeListFile, LinesThatSelectNothingAreCountedAndSaid)
    {
        // Both cases of the full entry text match, so neither line is counted.
        EXPECT_EQ(unmatchedLineCount({ ecoRIText(), ecoRIText().toLower() }), 0);
        // Of these five lines only the full EcoRI text matches. The expected count is 2, not 4:
        // the bare "EcoRI" and "my own enzyme" are counted, but the blank line and the empty line
        // are not.
        EXPECT_EQ(unmatchedLineCount({ ecoRIText(), QStringLiteral("EcoRI"), QStringLiteral("  "), QString(),
                      QStringLiteral("my own enzyme") }),
            2);
        // A count of zero gives an empty message.
        EXPECT_TRUE(unmatchedLinesMessage(0, u"En").isEmpty());
        // The English text switches between singular and plural with the count.
        EXPECT_EQ(
            unmatchedLinesMessage(1, u"En"), QStringLiteral("1 line of the list matches no enzyme of the catalogue"));
        EXPECT_EQ(
            unmatchedLinesMessage(2, u"En"), QStringLiteral("2 lines of the list match no enzyme of the catalogue"));
        EXPECT_EQ(unmatchedLinesMessage(3, u"Es"),
            QStringLiteral("3 líneas de la lista no corresponden a ninguna enzima del catálogo"));
    }

    TEST(EnzymeListFile, AddsTheExtensionOnlyWhenTheNameHasNone)
    {
        EXPECT_EQ(withEnzymeListSuffix(QStringLiteral("/t/lab")), QStringLiteral("/t/lab.YWE"));
        // A name ending in a bare dot counts as having no extension, and the dot is not doubled.
        EXPECT_EQ(withEnzymeListSuffix(QStringLiteral("/t/lab.")), QStringLiteral("/t/lab.YWE"));
        // An existing extension is kept as it stands, whatever its letter case.
        EXPECT_EQ(withEnzymeListSuffix(QStringLiteral("/t/lab.ywe")), QStringLiteral("/t/lab.ywe"));
        // Only the last path component is examined, so a dot in a folder name does not count.
        EXPECT_EQ(withEnzymeListSuffix(QStringLiteral("/t.d/lab")), QStringLiteral("/t.d/lab.YWE"));
        // An empty name stays empty instead of becoming just the extension.
        EXPECT_EQ(withEnzymeListSuffix(QString()), QString());
    }

    // Builds a full-catalogue state vector that is all Unchecked except the given index/state
    // pairs. Indices must lie in 0..kCatalogueSize-1, because operator[] is used.
    std::vector<SelectionState> statesWith(std::initializer_list<std::pair<int, SelectionState>> set)
    {
        std::vector<SelectionState> states(kCatalogueSize, SelectionState::Unchecked);
        for (const auto &[index, state] : set)
            states[static_cast<std::size_t>(index)] = state;
        return states;
    }

    TEST(LabList, RebuildListsGrayedTextsInCatalogueOrderAndClearsChecked)
    {
        // Entries 188 and 1 are grayed and entry 20 is checked. The rebuilt items list only the
        // grayed entries in catalogue order, 1 before 188, and the checked one is dropped.
        const LabListState state = rebuildLabList(statesWith(
            { { 188, SelectionState::Grayed }, { 1, SelectionState::Grayed }, { 20, SelectionState::Checked } }));
        EXPECT_EQ(state.items, QStringList({ entryAt(1)->text.toString(), entryAt(188)->text.toString() }));
        // The states equal what handOverStates makes from the grayed entries alone, so the checked
        // mark is cleared.
        EXPECT_EQ(state.states,
            QList<SelectionState>(
                handOverStates(statesWith({ { 1, SelectionState::Grayed }, { 188, SelectionState::Grayed } }))));
        EXPECT_EQ(selectedEntries(state.states), QList<int>({ 1, 188 }));
        // An empty state vector gives an empty list.
        EXPECT_TRUE(rebuildLabList({}).items.isEmpty());
    }

    TEST(LabList, OpenedLinesStayInFileOrderUntilTheNextChange)
    {
        const QStringList lines
            = { entryAt(188)->text.toString(), QStringLiteral("unknown"), ecoRIText().toUpper(), ecoRIText() };
        // The lines are entry 188, an unknown line, and EcoRI both in upper case and as stored.
        // Items stay exactly as read, while the selection holds the matched entries in catalogue
        // order with EcoRI only once.
        const LabListState opened = labListFromLines(lines);
        EXPECT_EQ(opened.items, lines);
        EXPECT_EQ(selectedEntries(opened.states), QList<int>({ kEcoRI, 188 }));

        // The next change rebuilds: catalogue order, the unknown line and the
        // repeated one gone.
        const LabListState rebuilt = rebuildLabList(opened.states);
        EXPECT_EQ(rebuilt.items, QStringList({ ecoRIText(), entryAt(188)->text.toString() }));

        // An empty list unchecks the whole catalogue.
        EXPECT_TRUE(selectedEntries(labListFromLines({}).states).isEmpty());
    }

    TEST(LabList, HandOverSetsOnlyTheSelection)
    {
        // Entry 5 is Checked between two grayed entries. The result has one state per catalogue
        // entry, keeps 0 and 241 selected and turns 5 to Unchecked.
        const QList<SelectionState> out = handOverStates(statesWith(
            { { 0, SelectionState::Grayed }, { 5, SelectionState::Checked }, { 241, SelectionState::Grayed } }));
        ASSERT_EQ(out.size(), kCatalogueSize);
        EXPECT_EQ(selectedEntries(out), QList<int>({ 0, 241 }));
        EXPECT_EQ(out[5], SelectionState::Unchecked);
    }

    TEST(LabList, ModesDecideTheCommands)
    {
        // Mode texts are matched case-sensitively. Any other text, including a lower-case variant,
        // gives None.
        EXPECT_EQ(labListMode(u"Restriccion"), LabListMode::Restriction);
        EXPECT_EQ(labListMode(u"AlignRestriccion"), LabListMode::Rflp);
        EXPECT_EQ(labListMode(u"AdvSmoothLabel"), LabListMode::None);
        EXPECT_EQ(labListMode(u"restriccion"), LabListMode::None);
        // labListModeText is the inverse of labListMode for all three modes, None included.
        for (LabListMode mode : { LabListMode::None, LabListMode::Restriction, LabListMode::Rflp })
            EXPECT_EQ(labListMode(labListModeText(mode)), mode);

        // The circular cut is shown for Restriction, hidden for Rflp, and left undecided (nullopt)
        // when there is no mode.
        EXPECT_EQ(cutCircularShown(LabListMode::Restriction), true);
        EXPECT_EQ(cutCircularShown(LabListMode::Rflp), false);
        EXPECT_EQ(cutCircularShown(LabListMode::None), std::nullopt);

        struct LinealCase {
            LabListMode mode;
            bool listEmpty;
            bool sequenceEmpty;
            CutLinealAction action;
        };
        // An empty list gives the empty-list message whatever the mode. With a list, Rflp hands
        // over even without a sequence, Restriction needs a sequence, and None does nothing.
        const LinealCase lineal[] = {
            { LabListMode::Restriction, true, false, CutLinealAction::EmptyListMessage },
            { LabListMode::Rflp, true, false, CutLinealAction::EmptyListMessage },
            { LabListMode::None, true, false, CutLinealAction::EmptyListMessage },
            { LabListMode::Rflp, false, true, CutLinealAction::HandToRflp },
            { LabListMode::Restriction, false, true, CutLinealAction::NoSequenceMessage },
            { LabListMode::Restriction, false, false, CutLinealAction::HandToRestriction },
            { LabListMode::None, false, false, CutLinealAction::Nothing },
        };
        for (const LinealCase &c : lineal)
            EXPECT_EQ(cutLinealAction(c.mode, c.listEmpty, c.sequenceEmpty), c.action);

        // The conditions are checked in order: a missing sequence first, then an empty list, then
        // a missing kept copy. Only when all three pass is the cut handed over.
        EXPECT_EQ(cutCircularAction(true, true, true), CutCircularAction::NoSequenceMessage);
        EXPECT_EQ(cutCircularAction(false, true, true), CutCircularAction::EmptyListMessage);
        EXPECT_EQ(cutCircularAction(false, false, true), CutCircularAction::NoKeptCopyMessage);
        EXPECT_EQ(cutCircularAction(false, false, false), CutCircularAction::HandOver);
    }

    TEST(LabList, TextsOfTheWindow)
    {
        // Texts keep their trailing blank, and an unknown language code falls back to the English
        // text.
        EXPECT_EQ(kFirstLoadSequence.in(u"Es"), u"Cargue primero una secuencia en el programa de restricci\u00f3n ");
        EXPECT_EQ(kFirstLoadSequence.in(u"En"), u"Please, first load one sequence in the program of Restriction ");
        EXPECT_EQ(kFirstLoadSequence.in(u"xx"), kFirstLoadSequence.english);
        // The legend has 10 lines and the help menu 13. The legend lines keep their spacing
        // exactly.
        ASSERT_EQ(labListLegend().size(), 10u);
        EXPECT_EQ(labListLegend()[0], u"B= C or  G or T  ");
        EXPECT_EQ(labListLegend()[9], u"Y=C or T");
        EXPECT_EQ(labListHelpMenu().size(), 13u);

        // The print lines are a blank, the title, a blank, the file path indented by eight blanks
        // (empty here), a blank, each item with the same indent, and a closing blank.
        EXPECT_EQ(labListPrintLines(QString(), { QStringLiteral("A ") }),
            QStringList({ " ", "        LIST OF ENZYMES (LABORATORY LIST)", " ", "        ", " ", "        A ", " " }));
        // With a path and no items, index 3 holds the indented path.
        EXPECT_EQ(labListPrintLines(QStringLiteral("/x.YWE"), {})[3], QStringLiteral("        /x.YWE"));
    }

} // namespace
} // namespace yarwick::restriction
