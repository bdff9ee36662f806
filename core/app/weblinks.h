#pragma once
// Web pages the program opens in the desktop's browser. The page paths are
// fixed; the hosts are configuration and live only here, so a changed or
// mirrored database needs one edit.

#include <QString>
#include <QUrl>

namespace yarwick::weblinks {

/// Hosts (scheme and authority, no trailing slash). An empty host means the
/// page is not configured and nothing is opened.
struct Hosts {
    QString nucleotideDatabase; ///< the public nucleotide database
    QString makerPage; ///< the program's own page (about box, contact panel)
    QString institutionSite; ///< the institution's site (header picture)
    QString proteinStructureDatabase; ///< protein window 1's "Protein Data Bank"
    QString proteinSequenceDatabase; ///< its "Uniprot"
    QString homologyModelling; ///< its "Swiss-Model"
};

/// The configuration in force.
const Hosts &hosts();

/// The contact line of the main window's header.
QString makerContact();

enum class Page {
    GenBank, ///< nucleotide search
    EntrezPubMed, ///< literature
    Blast, ///< similarity search
    BankIt, ///< submission
    Maker,
    Institution,
    GeneticCodes, ///< the genetic-code tables (reading-frame window's help menu)
    ProteinStructures, ///< home page of the protein structure database
    ProteinSequences, ///< home page of the protein sequence database
    HomologyModelling, ///< the homology-modelling server's page
};

/// The fixed path of a page below its host ("/BLAST/").
QString pagePath(Page page);

/// The page's address, or an empty URL when its host is not configured.
QUrl pageUrl(Page page, const Hosts &config = hosts());

} // namespace yarwick::weblinks
