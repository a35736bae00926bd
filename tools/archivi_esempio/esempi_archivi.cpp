/*
 * Holds the list of sample writers, run in order by the main program until one fails, and the
 * routine with which those writers lay down empty archives before filling them.
 */
#include "tools/archivi_esempio/esempi_archivi.hpp"

#include <filesystem>

#include <fmt/format.h>

#include "platform/descriptors/insiemi_descrittori.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"

namespace kal::archivi::esempio {

namespace {

// One line a family.
const EsempioArchivi ESEMPI[] = {
    {"clienti e fornitori", scriviClientiFornitori},
    {"banche e conti correnti", scriviBancheEConti},
    {"aggregazioni", scriviAggregazioni},
    {"tabelle IVA", scriviTabelleIva},
    {"scadenze dei soggetti", scriviScadenzeSoggetti},
    {"causali e distinte", scriviCausaliEDistinte},
};

}  // namespace

std::span<const EsempioArchivi> esempiArchivi() {
    return ESEMPI;
}

std::string costruisciArchivio(const std::string& percorso, const pds::Tracciato& tracciato) {
    std::error_code e;
    // The folder and the old files are handled through the real path, while ais_build receives the
    // path as given.
    const std::filesystem::path reale(env::percorsoReale(percorso));
    std::filesystem::create_directories(reale.parent_path(), e);
    // An index left beside new data would not match it, so both files go. A missing file is no
    // error, and the error code keeps these calls from throwing on file system failures.
    for (const char* estensione : {".dat", ".idx"})
        std::filesystem::remove(reale.string() + estensione, e);
    const auto chiavi = pds::descrizioniChiavi(tracciato);
    if (isam::ais_build(percorso.c_str(), tracciato.lunghezza, 0, chiavi.data(),
                        static_cast<int>(chiavi.size()), 0) < 0)
        return fmt::format("{}: {}", percorso, isam::testoErrore(isam::get_iserrno()));
    return {};
}

}  // namespace kal::archivi::esempio
