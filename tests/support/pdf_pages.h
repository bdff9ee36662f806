#pragma once
// The pages of a printed PDF read back with pdftotext: each page's size and
// its words with their boxes, in points. Tests that look at printouts use it
// where pdftotext is installed and are skipped where it is not.

#include <QDir>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>

namespace yarwick::test {

struct PdfWord {
    double xMin, yMin, xMax, yMax;
    QString text;
};

struct PdfPage {
    double width = 0, height = 0;
    QList<PdfWord> words;

    QStringList texts() const
    {
        QStringList out;
        for (const PdfWord &w : words)
            out << w.text;
        return out;
    }
    /// The page's words joined by blanks, in reading order.
    QString text() const { return texts().join(u' '); }
};

/// The pages of a PDF; nothing when pdftotext is missing or fails.
inline std::optional<QList<PdfPage>> readPdf(const QString &pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(tool, { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return std::nullopt;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QList<PdfPage> pages;
    static const QRegularExpression page(QString::fromLatin1(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression word(QString::fromLatin1(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (const QString &chunk : html.split(QStringLiteral("</page>"))) {
        const auto pm = page.match(chunk);
        if (!pm.hasMatch())
            continue;
        PdfPage pg { pm.captured(1).toDouble(), pm.captured(2).toDouble(), {} };
        auto it = word.globalMatch(chunk);
        while (it.hasNext()) {
            const auto m = it.next();
            pg.words.append({ m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                m.captured(4).toDouble(), m.captured(5) });
        }
        pages.append(pg);
    }
    return pages;
}

/// Where a test keeps its PDFs: YARWICK_REPORT_DIR when set (to look at the
/// pages), else the given temporary folder.
inline QDir reportFolder(const QString &temporary)
{
    const QString keep = qEnvironmentVariable("YARWICK_REPORT_DIR");
    return QDir(keep.isEmpty() ? temporary : keep);
}

} // namespace yarwick::test
