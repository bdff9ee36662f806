/*
 * Turns each Page into a browser address by joining a host from one configuration with the page's
 * fixed path. A page whose host is empty gets an empty URL, so nothing is opened.
 */
#include "core/app/weblinks.h"

namespace yarwick::weblinks {

const Hosts &hosts()
{
    // The database pages are public; they are reached over TLS rather than
    // plain HTTP. The program's own and the institution's pages have no
    // address yet, so their buttons only show what they would show offline.
    static const Hosts config {
        QStringLiteral("https://www.ncbi.nlm.nih.gov"),
        QString(),
        QString(),
        QStringLiteral("https://www.rcsb.org"),
        QStringLiteral("https://www.uniprot.org"),
        QStringLiteral("https://swissmodel.expasy.org"),
    };
    // A function-local static is built once, on first call, and the returned reference stays valid
    // for the rest of the program.
    return config;
}

QString makerContact()
{
    return QStringLiteral("Yarwick authors \u00b7 contact and credits");
}

QString pagePath(Page page)
{
    switch (page) {
    case Page::GenBank:
        return QStringLiteral("/sites/entrez?db=nucleotide");
    case Page::EntrezPubMed:
        return QStringLiteral("/Entrez/");
    case Page::Blast:
        return QStringLiteral("/BLAST/");
    case Page::BankIt:
        return QStringLiteral("/BankIt/");
    case Page::GeneticCodes:
        return QStringLiteral("/Taxonomy/Utils/wprintgc.cgi?mode=c#SG11");
    case Page::HomologyModelling:
        return QStringLiteral("/swissmod/SWISS-MODEL.html");
    // These four share the root path, so they open their host's home page.
    case Page::Maker:
    case Page::Institution:
    case Page::ProteinStructures:
    case Page::ProteinSequences:
        return QStringLiteral("/");
    }
    // Reached only for a value outside the enumerators.
    return QString();
}

QUrl pageUrl(Page page, const Hosts &config)
{
    QString host;
    switch (page) {
    case Page::Maker:
        host = config.makerPage;
        break;
    case Page::Institution:
        host = config.institutionSite;
        break;
    case Page::ProteinStructures:
        host = config.proteinStructureDatabase;
        break;
    case Page::ProteinSequences:
        host = config.proteinSequenceDatabase;
        break;
    case Page::HomologyModelling:
        host = config.homologyModelling;
        break;
    // GenBank, EntrezPubMed, Blast, BankIt and GeneticCodes all use the nucleotide database host.
    default:
        host = config.nucleotideDatabase;
        break;
    }
    // Maker and Institution have empty hosts in hosts(), so with the default configuration they
    // give an empty URL.
    if (host.isEmpty())
        return QUrl();
    // StrictMode makes a malformed address come out invalid instead of being corrected. Blast, for
    // example, gives the nucleotide host followed by "/BLAST/".
    return QUrl(host + pagePath(page), QUrl::StrictMode);
}

} // namespace yarwick::weblinks
