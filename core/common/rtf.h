#pragma once
// Rich text as the editors keep it in files: a small RTF reader and writer for
// text with fonts, sizes, styles and colours, in Windows-1252 with Unicode
// escapes. The reader takes what common word processors write: it skips
// pictures, style sheets, document information and every destination it does
// not know, bounds its nesting and never fails; bytes that are not RTF at all
// are read as plain text.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace yarwick::rtf {

/// 0xRRGGBB.
using Rgb = quint32;

/// Character format of a run. An empty family or a size of 0 stands for the
/// editor's own default (plain text carries neither).
struct CharFormat {
    QString family;
    int halfPoints = 0; ///< font size in half points, as RTF counts it (20 = 10 pt)
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::optional<Rgb> colour; ///< none: the automatic text colour

    friend bool operator==(const CharFormat &, const CharFormat &) = default;
};

/// Text of one format. Tabs are "\t"; a line break inside a paragraph is
/// U+2028 (QChar::LineSeparator).
struct Run {
    QString text;
    CharFormat format;

    friend bool operator==(const Run &, const Run &) = default;
};

/// One paragraph: its runs, adjacent runs of equal format merged.
struct Paragraph {
    QList<Run> runs;

    /// The paragraph's characters without formats.
    QString text() const;

    friend bool operator==(const Paragraph &, const Paragraph &) = default;
};

/// A document is at least one paragraph (an empty text is one empty one).
struct Document {
    QList<Paragraph> paragraphs { Paragraph {} };

    /// Appends text in a format to the last paragraph, merging with its
    /// last run when the format is the same.
    void append(const QString &text, const CharFormat &format);
    /// Starts a new, empty paragraph.
    void newParagraph();
    /// Paragraphs joined by "\n", line breaks inside them as "\n" too.
    QString plainText() const;
    /// True when plainText() would be empty.
    bool isEmpty() const;

    friend bool operator==(const Document &, const Document &) = default;
};

/// A document of unformatted text: one paragraph per line, lines broken at
/// CR LF, LF or CR; a final line break leaves a final empty paragraph, as
/// a rich-text editor shows it.
Document fromPlainText(const QString &text);

/// True when the bytes begin with "{\rtf".
bool isRtf(const QByteArray &bytes);

/// Reads a file's bytes: RTF when they begin with "{\rtf", otherwise plain
/// text (a UTF-8 or UTF-16 byte-order mark honoured, else Windows-1252).
Document read(const QByteArray &bytes);

/// The characters read() gives, without formats: read(bytes).plainText().
/// Plain bytes are decoded into one buffer whose line breaks become "\n" in
/// place; the text is never split into a paragraph per line.
QString readPlainText(const QByteArray &bytes);

/// Reads RTF. Never fails: what cannot be understood is passed over. Text
/// bytes and \'hh are Windows-1252 whatever code page the file names.
Document readRtf(const QByteArray &bytes);

/// Formats the writer puts on runs that leave family or size to the editor.
struct WriteDefaults {
    QString family = QStringLiteral("Courier New");
    int halfPoints = 20;
};

/// Writes RTF (ASCII bytes: Windows-1252 as \'hh, anything else as \uN).
QByteArray write(const Document &document, const WriteDefaults &defaults = {});

} // namespace yarwick::rtf
