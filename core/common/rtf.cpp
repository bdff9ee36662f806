/*
 * Reads RTF bytes into a Document of paragraphs and formatted runs, and writes a Document back as
 * RTF; bytes that are not RTF are split into one paragraph per line. Reader walks the bytes once.
 * Braces push and pop a State holding the destination and character format, and control words
 * change that State or fill the font and colour tables. Text gathers in a pending buffer that
 * flush() turns into a run whenever the format changes, a group opens or closes, or a paragraph
 * ends. write() first collects the distinct families and colours into tables, then emits each run
 * as a group that refers to them by index.
 */
#include "core/common/rtf.h"

#include "core/common/textfile.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace yarwick::rtf {

namespace {

    // Word processors nest a few dozen groups at most; a deeper file is
    // hostile or broken, and its inner groups are passed over as a whole.
    constexpr int kMaxDepth = 200;
    // Control words are at most 32 letters; parameters are at most ten
    // characters. Longer ones are read to their end but clamped.
    constexpr int kMaxWordLength = 32;
    // Digits accumulate under this cap, so param * 10 never overflows and the value handed on as
    // an int stays within ±1000000000.
    constexpr long long kParamLimit = 1000000000LL;
    // RTF's size when no \fs is given: 12 points.
    constexpr int kRtfDefaultHalfPoints = 24;
    // \fs values above this are cut down to it, e.g. \fs5000 gives 3276.
    constexpr int kMaxHalfPoints = 3276;
    constexpr int kMaxUnicodeSkip = 16;
    // The reader emits this for \line; write() turns it back into \line, and plainText() turns it
    // into "\n".
    constexpr char16_t kLineSeparator = 0x2028;

    QString joinedText(const QList<Run> &runs)
    {
        QString out;
        for (const Run &r : runs)
            out += r.text;
        return out;
    }

    // Windows-1252 decoding of every byte, built once.
    const std::array<char16_t, 256> &cp1252Table()
    {
        // Every byte is decoded once through text::fromCp1252 on the first call. Later, each text
        // byte is a single lookup, with no decoder call per character.
        static const std::array<char16_t, 256> table = [] {
            std::array<char16_t, 256> t {};
            QByteArray all(256, Qt::Uninitialized);
            for (int i = 0; i < 256; ++i)
                all[i] = static_cast<char>(i);
            const QString decoded = text::fromCp1252(all);
            for (int i = 0; i < 256; ++i)
                t[i] = decoded[i].unicode();
            return t;
        }();
        return table;
    }

    bool isLetter(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    bool isDigit(char c)
    {
        return c >= '0' && c <= '9';
    }

    // Returns -1 for a character that is not a hex digit, which ends the \'hh loop in
    // controlSymbol.
    int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Text collects the body and Skip drops everything. FontTable gathers font names; ColourTable
    // gathers colour entries.
    enum class Dest : quint8 { Text, Skip, FontTable, ColourTable };

    // What a group carries: its destination and the character properties in
    // force; a closing brace restores the enclosing group's.
    struct State {
        Dest dest = Dest::Text;
        int font = -1; ///< -1: the document's default font
        int halfPoints = kRtfDefaultHalfPoints;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikeOut = false;
        // An index into the colour table; 0 picks its first entry, which a table beginning with
        // ";" leaves without a colour.
        int colour = 0;
        int unicodeSkip = 1;
    };

    // Destinations whose text is not part of the document's body.
    bool isSkippedDestination(const char *w)
    {
        // Compared exactly and case-sensitively, and only for the first control word of a group,
        // as controlWord checks.
        static const char *const kSkipped[] = { "stylesheet", "info", "pict", "object", "header", "headerl", "headerr",
            "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "annotation", "atnid", "atnauthor",
            "fldinst", "listtable", "listoverridetable", "revtbl", "rsidtbl", "filetbl", "xe", "tc", "txe", "private",
            "pn", "themedata", "colorschememapping", "datastore", "latentstyles", "generator", "template", "nonshppict",
            "objdata", "xmlnstbl", "mmathPr", "bkmkstart", "bkmkend", "pgdsctbl", "userprops", "docvar", "background",
            "shpinst", "sp", "sn", "sv" };
        for (const char *s : kSkipped) {
            if (std::strcmp(s, w) == 0)
                return true;
        }
        return false;
    }

    // Every underline kind turns underlining on, except the underline colour.
    bool isUnderlineWord(const char *w)
    {
        // "ul", "uldb" and "ulw" match. A lone "u" stops at w[1], which is the terminating zero.
        // "ulnone" is caught earlier in textWord, and "ulc" sets no underline.
        return w[0] == 'u' && w[1] == 'l' && std::strcmp(w, "ulc") != 0 && std::strcmp(w, "ulnone") != 0;
    }

    // Keeps raw pointers into the bytes given to it, so those bytes must stay alive and unchanged
    // while run() works, as readRtf's temporary does. run() moves the document out, so it is
    // called once per Reader.
    class Reader {
    public:
        explicit Reader(const QByteArray &bytes)
            : p_(bytes.constData())
            , end_(bytes.constData() + bytes.size())
            , table_(cp1252Table())
        {
        }

        // Bare CR and LF carry nothing in RTF and are dropped. Every other byte outside braces and
        // backslashes is text. The final flush() keeps text that no brace or \par followed.
        Document run()
        {
            while (p_ < end_ && !finished_) {
                const char c = *p_++;
                switch (c) {
                case '{':
                    openGroup();
                    break;
                case '}':
                    closeGroup();
                    break;
                case '\\':
                    controlSequence();
                    break;
                case '\r':
                case '\n':
                    break;
                default:
                    // Text after "{" means a later control word is no longer the group's first, so
                    // it cannot select a destination.
                    groupStart_ = false;
                    byte(static_cast<unsigned char>(c));
                    break;
                }
            }
            flush();
            return std::move(doc_);
        }

    private:
        bool ignoring() const { return overflow_ > 0 || cur_.dest == Dest::Skip; }

        void openGroup()
        {
            flush();
            skipPending_ = 0;
            if (overflow_ > 0 || int(stack_.size()) >= kMaxDepth) {
                ++overflow_;
                return;
            }
            // The new group starts with a copy of the enclosing state; cur_ itself is unchanged.
            stack_.push_back(cur_);
            groupStart_ = true;
        }

        // Overflowed groups are counted down before anything is popped, so their braces pair up
        // without touching the stack. Any bytes after the document's outermost group has closed
        // are never read.
        void closeGroup()
        {
            flush();
            skipPending_ = 0;
            groupStart_ = false;
            if (overflow_ > 0) {
                --overflow_;
                return;
            }
            // A font entry that ends at its group's brace without a ";" is still saved.
            if (cur_.dest == Dest::FontTable)
                commitFont();
            if (stack_.empty()) {
                finished_ = true; // a stray closing brace ends the document
                return;
            }
            const Dest inner = cur_.dest;
            cur_ = stack_.back();
            stack_.pop_back();
            // Inner groups of the table, as in {\f0 Arial;}, close into a state that is still in
            // the table. The index is dropped only when the table itself closes.
            if (inner == Dest::FontTable && cur_.dest != Dest::FontTable)
                fontIndex_ = -1;
            if (stack_.empty())
                finished_ = true; // the document's own group has closed
        }

        // Letters past 32 are consumed but not kept. A "-" counts as a sign only before a digit.
        // One space after the word is consumed as its delimiter. For example, "\fs24 Hello" gives
        // the word "fs" with 24, and "Hello" becomes text; in "\b-" the word has no parameter and
        // the "-" stays text.
        void controlSequence()
        {
            // A backslash at the very end of the data is dropped.
            if (p_ >= end_)
                return;
            const char c = *p_;
            if (!isLetter(c)) {
                ++p_;
                controlSymbol(c);
                return;
            }
            char word[kMaxWordLength + 1];
            int n = 0;
            while (p_ < end_ && isLetter(*p_)) {
                if (n < kMaxWordLength)
                    word[n++] = *p_;
                ++p_;
            }
            word[n] = 0;
            bool hasParam = false;
            long long param = 0;
            bool negative = false;
            if (p_ < end_ && *p_ == '-' && p_ + 1 < end_ && isDigit(p_[1])) {
                negative = true;
                ++p_;
            }
            while (p_ < end_ && isDigit(*p_)) {
                hasParam = true;
                param = std::min(param * 10 + (*p_ - '0'), kParamLimit);
                ++p_;
            }
            if (p_ < end_ && *p_ == ' ')
                ++p_;
            // With the cap, "\fs99999999999" arrives here as 1000000000 and is then cut to
            // kMaxHalfPoints by textWord.
            controlWord(word, hasParam, int(negative ? -param : param));
        }

        void controlSymbol(char c)
        {
            // Taken before clearing, so that "\*" can still tell that it opened its group.
            const bool atStart = groupStart_;
            groupStart_ = false;
            if (c == '\'') {
                int value = 0;
                int digits = 0;
                while (digits < 2 && p_ < end_ && hexValue(*p_) >= 0) {
                    value = value * 16 + hexValue(*p_);
                    ++p_;
                    ++digits;
                }
                if (digits > 0)
                    byte(static_cast<unsigned char>(value), true);
                return;
            }
            if (c == '*') {
                // An optional destination: none that this reader knows is
                // starred, so the whole group is passed over.
                if (atStart && overflow_ == 0)
                    cur_.dest = Dest::Skip;
                return;
            }
            if (skipPending_ > 0) {
                --skipPending_;
                return;
            }
            switch (c) {
            case '\\':
            case '{':
            case '}':
                character(QChar(char16_t(c)));
                break;
            case '~':
                character(QChar(char16_t(0x00A0)));
                break;
            case '_':
                character(QChar(char16_t(0x2011)));
                break;
            // A backslash before a line break is a paragraph break, like \par.
            case '\r':
            case '\n':
                paragraph();
                break;
            case '\t':
                character(QChar(u'\t'));
                break;
            default: // "\-" optional hyphen, "\:" index entry, "\|": nothing to show
                break;
            }
        }

        void controlWord(const char *w, bool hasParam, int param)
        {
            const bool atStart = groupStart_;
            groupStart_ = false;

            // Checked before the overflow and skip tests, because binary data must be stepped over
            // in every destination; parsed, its bytes could contain braces that unbalance the
            // groups. A negative length steps over nothing, and a length past the end stops at the
            // end.
            if (std::strcmp(w, "bin") == 0) {
                // Binary data: its bytes are no RTF and must not be parsed.
                const long long avail = end_ - p_;
                p_ += std::clamp<long long>(hasParam ? param : 0, 0, avail);
                return;
            }
            if (overflow_ > 0)
                return;
            if (skipPending_ > 0) {
                --skipPending_;
                return;
            }

            // Destination words count only as a group's first word: "{\fonttbl" opens the font
            // table, while a \fonttbl elsewhere matches nothing in textWord.
            if (atStart) {
                if (std::strcmp(w, "fonttbl") == 0) {
                    cur_.dest = Dest::FontTable;
                    fontIndex_ = -1;
                    return;
                }
                if (std::strcmp(w, "colortbl") == 0) {
                    cur_.dest = Dest::ColourTable;
                    resetColourEntry();
                    return;
                }
                if (isSkippedDestination(w)) {
                    cur_.dest = Dest::Skip;
                    return;
                }
            }
            // Inside a skipped destination, format words are dropped too, since its text never
            // reaches the document.
            if (cur_.dest == Dest::Skip)
                return;
            if (cur_.dest == Dest::FontTable) {
                fontTableWord(w, param);
                return;
            }
            if (cur_.dest == Dest::ColourTable) {
                colourTableWord(w, param);
                return;
            }
            textWord(w, hasParam, param);
        }

        void fontTableWord(const char *w, int param)
        {
            if (std::strcmp(w, "f") == 0) {
                commitFont();
                fontIndex_ = param;
                fontName_.clear();
            } else if (std::strcmp(w, "u") == 0) {
                unicode(param);
            }
        }

        void colourTableWord(const char *w, int param)
        {
            // Components are clamped to 0–255, so \red300 gives 255.
            const int v = std::clamp(param, 0, 255);
            if (std::strcmp(w, "red") == 0) {
                red_ = v;
                colourGiven_ = true;
            } else if (std::strcmp(w, "green") == 0) {
                green_ = v;
                colourGiven_ = true;
            } else if (std::strcmp(w, "blue") == 0) {
                blue_ = v;
                colourGiven_ = true;
            }
        }

        void textWord(const char *w, bool hasParam, int param)
        {
            // "\b" and "\b1" switch on and "\b0" switches off.
            const bool on = !hasParam || param != 0;
            auto is = [w](const char *s) { return std::strcmp(w, s) == 0; };
            // Table rows end paragraphs, and cells become tabs, so a table reads as tab-separated
            // lines. Words not listed here are ignored.
            if (is("par") || is("sect") || is("row")) {
                paragraph();
            } else if (is("line")) {
                character(QChar(kLineSeparator));
            } else if (is("tab") || is("cell") || is("nestcell")) {
                character(QChar(u'\t'));
            } else if (is("u")) {
                unicode(param);
            } else if (is("uc")) {
                cur_.unicodeSkip = std::clamp(param, 0, kMaxUnicodeSkip);
            } else if (is("plain")) {
                setFormat([](State &s) {
                    s.font = -1;
                    s.halfPoints = kRtfDefaultHalfPoints;
                    s.bold = s.italic = s.underline = s.strikeOut = false;
                    s.colour = 0;
                });
            } else if (is("b")) {
                setFormat([on](State &s) { s.bold = on; });
            } else if (is("i")) {
                setFormat([on](State &s) { s.italic = on; });
            } else if (is("ulnone")) {
                setFormat([](State &s) { s.underline = false; });
            } else if (isUnderlineWord(w)) {
                setFormat([on](State &s) { s.underline = on; });
            } else if (is("strike") || is("striked")) {
                setFormat([on](State &s) { s.strikeOut = on; });
            } else if (is("fs")) {
                // A missing, zero or negative \fs restores the RTF default of 24 half points.
                const int hp = param > 0 ? std::min(param, kMaxHalfPoints) : kRtfDefaultHalfPoints;
                setFormat([hp](State &s) { s.halfPoints = hp; });
            } else if (is("f")) {
                // Font and colour indexes are not checked here. flush() resolves them: an unknown
                // font falls back to the default font, and a colour index out of range gives no
                // colour.
                setFormat([param](State &s) { s.font = param; });
            } else if (is("cf")) {
                setFormat([param](State &s) { s.colour = param; });
            } else if (is("deff")) {
                defaultFont_ = param;
            } else if (is("emdash")) {
                character(QChar(char16_t(0x2014)));
            } else if (is("endash")) {
                character(QChar(char16_t(0x2013)));
            } else if (is("emspace")) {
                character(QChar(char16_t(0x2003)));
            } else if (is("enspace")) {
                character(QChar(char16_t(0x2002)));
            } else if (is("bullet")) {
                character(QChar(char16_t(0x2022)));
            } else if (is("lquote")) {
                character(QChar(char16_t(0x2018)));
            } else if (is("rquote")) {
                character(QChar(char16_t(0x2019)));
            } else if (is("ldblquote")) {
                character(QChar(char16_t(0x201C)));
            } else if (is("rdblquote")) {
                character(QChar(char16_t(0x201D)));
            }
        }

        // Text gathered so far keeps the old format. For example, "a\b b" becomes a plain run "a"
        // and a bold run "b".
        template <typename F> void setFormat(F change)
        {
            flush();
            change(cur_);
        }

        void unicode(int param)
        {
            // Signed 16-bit in older writers: \u-3913 is U+F0B7.
            const char16_t u = char16_t(param < 0 ? (param % 65536) + 65536 : param % 65536);
            character(QChar(u));
            skipPending_ = cur_.unicodeSkip;
        }

        void byte(unsigned char b, bool escaped = false)
        {
            if (skipPending_ > 0) {
                --skipPending_;
                return;
            }
            // Raw CR and LF never get here, because run() drops them. Other raw bytes below 0x20
            // except tab are dropped, while the same values written as \'hh are kept.
            if (!escaped && b < 0x20) {
                if (b == '\t')
                    character(QChar(u'\t'));
                return; // other raw control bytes carry nothing
            }
            // Only a raw ";" ends a table entry, and not inside overflowed groups.
            if (cur_.dest == Dest::FontTable && !ignoring() && b == ';' && !escaped) {
                commitFont();
                return;
            }
            if (cur_.dest == Dest::ColourTable && !ignoring() && b == ';' && !escaped) {
                // The entry is packed as 0xRRGGBB: "\red255\green128\blue0;" gives 0xFF8000. An
                // entry naming no component, like the leading ";", has no colour.
                colours_.push_back(
                    colourGiven_ ? std::optional<Rgb>(Rgb(red_ << 16 | green_ << 8 | blue_)) : std::nullopt);
                resetColourEntry();
                return;
            }
            character(QChar(table_[b]));
        }

        void character(QChar c)
        {
            if (ignoring())
                return;
            // A font name is collected only after a \f has given its index; colour-table text is
            // dropped.
            if (cur_.dest == Dest::FontTable) {
                if (fontIndex_ >= 0)
                    fontName_.append(c);
                return;
            }
            if (cur_.dest == Dest::Text)
                pending_.append(c);
        }

        // Pending text is flushed first so it ends up in the paragraph that is closing.
        void paragraph()
        {
            if (ignoring() || cur_.dest != Dest::Text)
                return;
            flush();
            doc_.newParagraph();
        }

        void flush()
        {
            if (pending_.isEmpty())
                return;
            CharFormat f;
            // Font -1 means defaultFont_. An index missing from the table also falls back to the
            // default font's name. If neither is known, family stays empty, leaving the font to
            // the editor.
            const auto font = fonts_.constFind(cur_.font >= 0 ? cur_.font : defaultFont_);
            if (font != fonts_.cend())
                f.family = *font;
            else if (const auto d = fonts_.constFind(defaultFont_); d != fonts_.cend())
                f.family = *d;
            f.halfPoints = cur_.halfPoints;
            f.bold = cur_.bold;
            f.italic = cur_.italic;
            f.underline = cur_.underline;
            f.strikeOut = cur_.strikeOut;
            // An index within the table may still give no colour, as entry 0 of "\colortbl;" does.
            // For example, \cf5 with three entries gives none.
            if (cur_.colour >= 0 && cur_.colour < int(colours_.size()))
                f.colour = colours_[cur_.colour];
            // A copy of its own size: the run keeps no spare capacity, and
            // the buffer, kept, is not grown again from nothing for every
            // paragraph.
            doc_.append(QString(pending_.constData(), pending_.size()), f);
            pending_.resize(0);
        }

        // The first name given for an index is kept and later ones are ignored. Names are trimmed,
        // and empty names are not stored. fontName_ is cleared in every case, so the next entry
        // starts empty.
        void commitFont()
        {
            if (fontIndex_ >= 0) {
                const QString name = fontName_.trimmed();
                if (!name.isEmpty() && !fonts_.contains(fontIndex_))
                    fonts_.insert(fontIndex_, name);
            }
            fontName_.clear();
        }

        void resetColourEntry()
        {
            red_ = green_ = blue_ = 0;
            colourGiven_ = false;
        }

        const char *p_;
        const char *end_;
        const std::array<char16_t, 256> &table_;
        State cur_;
        std::vector<State> stack_;
        // Groups opened past kMaxDepth and not yet closed.
        int overflow_ = 0;
        bool finished_ = false;
        // True from a "{" until the next text byte or control sequence; only then can a word
        // select a destination.
        bool groupStart_ = false;
        int skipPending_ = 0;
        // 0 until \deff names another default font.
        int defaultFont_ = 0;
        QHash<int, QString> fonts_;
        int fontIndex_ = -1;
        QString fontName_;
        // Indexed by \cf values, in table order.
        std::vector<std::optional<Rgb>> colours_;
        int red_ = 0, green_ = 0, blue_ = 0;
        bool colourGiven_ = false;
        // Text in cur_'s format that has not yet become a run.
        QString pending_;
        Document doc_;
    };

    // --- writing ---

    void appendNumber(QByteArray &out, int n)
    {
        out += QByteArray::number(n);
    }

    void appendEscaped(QByteArray &out, const QString &text, qsizetype &lineLength)
    {
        static const char kHex[] = "0123456789abcdef";
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            const qsizetype before = out.size();
            if (u == '\\' || u == '{' || u == '}') {
                out += '\\';
                out += char(u);
            } else if (u == '\t') {
                out += "\\tab ";
            } else if (u == kLineSeparator || u == '\n' || u == '\r') {
                out += "\\line ";
            } else if (u >= 0x20 && u < 0x7F) {
                out += char(u);
            } else if (text::fitsCp1252(c)) {
                const QByteArray b = text::toCp1252(QString(c));
                const auto v = static_cast<unsigned char>(b[0]);
                out += "\\'";
                out += kHex[v >> 4];
                out += kHex[v & 15];
            } else {
                // Signed 16-bit, as older readers expect; "?" for readers
                // without Unicode.
                out += "\\u";
                appendNumber(out, u > 32767 ? int(u) - 65536 : int(u));
                out += '?';
            }
            lineLength += out.size() - before;
            // Line breaks in RTF text are ignored by readers; they keep the
            // file readable and diff-able.
            if (lineLength >= 200) {
                out += "\r\n";
                lineLength = 0;
            }
        }
    }

    // A ";" is removed because it would end the font-table entry in the middle of the name.
    QByteArray fontNameBytes(const QString &family)
    {
        QString clean = family;
        clean.remove(u';');
        QByteArray out;
        qsizetype len = 0;
        appendEscaped(out, clean, len);
        return out;
    }

} // namespace

QString Paragraph::text() const
{
    return joinedText(runs);
}

void Document::append(const QString &text, const CharFormat &format)
{
    // Empty text is never stored as a run.
    if (text.isEmpty())
        return;
    // Creates a paragraph if the list has been emptied, so the text always has one to go into.
    if (paragraphs.isEmpty())
        paragraphs.append(Paragraph {});
    QList<Run> &runs = paragraphs.last().runs;
    // Runs of equal format merge, so repeated flushes of one format give a single run.
    if (!runs.isEmpty() && runs.last().format == format)
        runs.last().text += text;
    else
        runs.append(Run { text, format });
}

void Document::newParagraph()
{
    paragraphs.append(Paragraph {});
}

QString Document::plainText() const
{
    // Sized once: grown by doubling, a text of millions of characters is
    // copied again at every step and briefly held twice.
    qsizetype size = paragraphs.isEmpty() ? 0 : paragraphs.size() - 1;
    for (const Paragraph &p : paragraphs) {
        for (const Run &r : p.runs)
            size += r.text.size();
    }
    QString out;
    out.reserve(size);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            out += u'\n';
        for (const Run &r : paragraphs[i].runs)
            out += r.text;
    }
    out.replace(QChar(kLineSeparator), QChar(u'\n'));
    return out;
}

bool Document::isEmpty() const
{
    for (const Paragraph &p : paragraphs) {
        for (const Run &r : p.runs) {
            if (!r.text.isEmpty())
                return false;
        }
    }
    // Two or more paragraphs, even empty ones, produce "\n" in plainText(), so only a single
    // paragraph counts as empty.
    return paragraphs.size() <= 1;
}

namespace {

    // One paragraph per line of text (characters or bytes), broken at CR LF,
    // LF or CR; lineText makes a line's text from its place.
    template <typename Text, typename LineText> Document linesOf(const Text &text, LineText &&lineText)
    {
        // The lines are walked twice: once to count them and once to build them. CR LF counts as
        // one break. For example, "a\r\nb\n" gives "a", "b" and a final empty paragraph, while
        // empty text gives one empty paragraph.
        const qsizetype n = text.size();
        const auto eachLine = [&](auto &&line) {
            qsizetype start = 0;
            for (qsizetype i = 0; i < n; ++i) {
                const auto c = text[i];
                if (c == '\r' || c == '\n') {
                    line(start, i - start);
                    if (c == '\r' && i + 1 < n && text[i + 1] == '\n')
                        ++i;
                    start = i + 1;
                }
            }
            line(start, n - start);
        };
        // The paragraph list is sized once: a file of a hundred thousand lines
        // would otherwise move it again and again while the lines are made.
        qsizetype lines = 0;
        eachLine([&](qsizetype, qsizetype) { ++lines; });
        Document doc;
        // The default paragraph is removed so that the count matches the lines exactly.
        doc.paragraphs.clear();
        doc.paragraphs.reserve(lines);
        eachLine([&](qsizetype start, qsizetype length) {
            Paragraph &p = doc.paragraphs.emplace_back();
            // Empty lines get a paragraph with no runs.
            if (length > 0)
                p.runs = { Run { lineText(start, length), {} } };
        });
        return doc;
    }

} // namespace

Document fromPlainText(const QString &text)
{
    return linesOf(text, [&text](qsizetype start, qsizetype length) { return text.mid(start, length); });
}

bool isRtf(const QByteArray &bytes)
{
    // An exact, case-sensitive prefix test, so a leading byte-order mark or space makes the bytes
    // plain text.
    return bytes.startsWith("{\\rtf");
}

Document read(const QByteArray &bytes)
{
    if (isRtf(bytes))
        return readRtf(bytes);
    if (text::hasByteOrderMark(bytes))
        return fromPlainText(text::decodeText(bytes));
    // Windows-1252 is a character a byte, and its line breaks are bytes of
    // their own: each line is decoded from its own bytes, so the whole
    // decoded text is never held beside its lines.
    return linesOf(bytes, [&bytes](qsizetype start, qsizetype length) {
        // The raw view shares the line's bytes and is used only for this decode, while bytes stays
        // alive.
        return text::fromCp1252(QByteArray::fromRawData(bytes.constData() + start, length));
    });
}

QString readPlainText(const QByteArray &bytes)
{
    if (isRtf(bytes))
        return readRtf(bytes).plainText();
    // The decoded text is this function's own: CR LF, CR and the line
    // separator that plainText() turns into "\n" are rewritten where they
    // stand, and the text only shrinks.
    QString text = text::decodeText(bytes);
    const qsizetype n = text.size();
    QChar *const t = text.data();
    // w never passes i, so writing in place never overtakes reading. For example, "a\r\nb\rc"
    // becomes "a\nb\nc".
    qsizetype w = 0;
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = t[i].unicode();
        if (c == u'\r') {
            if (i + 1 < n && t[i + 1] == u'\n')
                ++i;
            c = u'\n';
        } else if (c == kLineSeparator) {
            c = u'\n';
        }
        t[w++] = QChar(c);
    }
    text.truncate(w);
    return text;
}

Document readRtf(const QByteArray &bytes)
{
    return Reader(bytes).run();
}

// Families and colours are collected in first-seen order, with empty families replaced by the
// default; runs with empty text count too. The font table is never empty, so the header's \deff0
// always names an entry.
QByteArray write(const Document &document, const WriteDefaults &defaults)
{
    QList<QString> fonts;
    QList<Rgb> colours;
    auto familyOf = [&](const CharFormat &f) { return f.family.isEmpty() ? defaults.family : f.family; };
    for (const Paragraph &p : document.paragraphs) {
        for (const Run &r : p.runs) {
            const QString fam = familyOf(r.format);
            if (!fonts.contains(fam))
                fonts.append(fam);
            if (r.format.colour && !colours.contains(*r.format.colour))
                colours.append(*r.format.colour);
        }
    }
    if (fonts.isEmpty())
        fonts.append(defaults.family);

    QByteArray out;
    qsizetype total = 0;
    for (const Paragraph &p : document.paragraphs) {
        for (const Run &r : p.runs)
            total += r.text.size();
    }
    // An estimate that leaves room for escapes and run headers.
    out.reserve(total + total / 16 + 1024);

    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        out += "{\\f";
        appendNumber(out, int(i));
        out += fonts[i] == QLatin1String("Courier New") ? "\\fmodern" : "\\fnil";
        out += "\\fcharset0 ";
        out += fontNameBytes(fonts[i]);
        out += ";}";
    }
    // The empty first entry stands for the automatic colour, so a run's colour is written as its
    // table index + 1. For example, red alone gives "\colortbl;\red255\green0\blue0;" and \cf1.
    out += "}\r\n{\\colortbl;";
    for (const Rgb c : colours) {
        out += "\\red";
        appendNumber(out, int(c >> 16 & 0xFF));
        out += "\\green";
        appendNumber(out, int(c >> 8 & 0xFF));
        out += "\\blue";
        appendNumber(out, int(c & 0xFF));
        out += ';';
    }
    out += "}\r\n\\pard\\plain\r\n";

    for (qsizetype pi = 0; pi < document.paragraphs.size(); ++pi) {
        // \par goes only between paragraphs, so reading the file back gives the same paragraph
        // count.
        if (pi > 0)
            out += "\\par\r\n";
        qsizetype lineLength = 0;
        for (const Run &r : document.paragraphs[pi].runs) {
            if (r.text.isEmpty())
                continue;
            const CharFormat &f = r.format;
            // Each run is its own group, so its switches end at its "}" and the off cases need not
            // be written.
            out += "{\\f";
            appendNumber(out, int(fonts.indexOf(familyOf(f))));
            out += "\\fs";
            // A size of 0 is written as defaults.halfPoints.
            appendNumber(out, f.halfPoints > 0 ? f.halfPoints : defaults.halfPoints);
            if (f.bold)
                out += "\\b";
            if (f.italic)
                out += "\\i";
            if (f.underline)
                out += "\\ul";
            if (f.strikeOut)
                out += "\\strike";
            out += "\\cf";
            appendNumber(out, f.colour ? int(colours.indexOf(*f.colour)) + 1 : 0);
            // The space ends the \cf number, so text that starts with a digit is not read as part
            // of the parameter.
            out += ' ';
            // A rough length for the run's header, counted toward the line break.
            lineLength += 32;
            appendEscaped(out, r.text, lineLength);
            out += '}';
        }
    }
    out += "}\r\n";
    return out;
}

} // namespace yarwick::rtf
