#pragma once
// Room for the long texts the kernels build (translation frames and views,
// restriction maps: tens of millions of characters). A fresh text's memory is faulted in page by page
// as it is written, which on a virtual machine costs more than the writing;
// a long one asks for huge pages, a few faults in place of thousands.

#include <QByteArray>
#include <QString>

namespace yarwick::text {

/// An empty text with room for capacity characters.
QString longText(qsizetype capacity);

/// The same for bytes: empty, with room for capacity of them.
QByteArray longBytes(qsizetype capacity);

/// A text of n characters, not yet written.
QString uninitialisedText(qsizetype n);

/// The n characters of text from position from on, as a text that shares
/// text's memory rather than copying it. The part must end where text ends
/// or before a zero character, as the memory of every text does.
QString sharedPart(const QString &text, qsizetype from, qsizetype n);
/// The same for bytes, under the same rule.
QByteArray sharedPart(QByteArray bytes, qsizetype from, qsizetype n);

} // namespace yarwick::text
