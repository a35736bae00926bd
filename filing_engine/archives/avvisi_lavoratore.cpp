#include "filing_engine/archives/avvisi_lavoratore.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "filing_engine/archives/report.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"

namespace kal::filing {

namespace {

namespace dp = pds::dip;
namespace bu = pds::buste;

// A line of the report is a zero-terminated text: a NUL byte of a record's field (an empty
// field of a record written with zeros) becomes a blank, so that it cannot cut the line short.
std::string senzaNul(std::string testo) {
    std::replace(testo.begin(), testo.end(), '\0', ' ');
    return testo;
}

// Writes `testo` as continuation lines of the current message, wrapped at blanks.
void scriviContinuazione(int azienda, std::string_view originale) {
    const std::string pulito = senzaNul(std::string(originale));
    const std::string_view testo = pulito;
    std::string riga;
    auto invia = [&] {
        if (!riga.empty()) fnScriviRigaReport(azienda, riga.c_str(), 0);
        riga.clear();
    };
    std::size_t i = 0;
    while (i < testo.size()) {
        const std::size_t inizio = testo.find_first_not_of(' ', i);
        if (inizio == std::string_view::npos) break;
        std::size_t fine = testo.find(' ', inizio);
        if (fine == std::string_view::npos) fine = testo.size();
        const std::string_view parola = testo.substr(inizio, fine - inizio);
        if (!riga.empty() &&
            static_cast<int>(riga.size() + 1 + parola.size()) > LARGHEZZA_RIGA_REPORT)
            invia();
        if (!riga.empty()) riga += ' ';
        riga += parola;
        i = fine;
    }
    invia();
}

}  // namespace

std::string fnRigaDipendenteReport(const char* dipendente) {
    return fmt::format(
        "Per il dip. {:04d} {:>25.25} {:>25.25}", pds::intero(dipendente, dp::DIP_NUMERO),
        pds::testo(dipendente, dp::DIP_COGNOME), pds::testo(dipendente, dp::DIP_NOME));
}

void sbAvvisoDipendente(int azienda, const char* dipendente, std::string_view testo) {
    fnScriviRigaReport(azienda, fnRigaDipendenteReport(dipendente).c_str(), 1);
    scriviContinuazione(azienda, testo);
}

void sbAvvisoBustaDipendente(int azienda, const char* dipendente, const char* busta,
                             std::string_view testo) {
    sbAvvisoDipendente(
        azienda, dipendente,
        fmt::format("la busta {}{} del mese {:02d}/{:04d} {}", *pds::posto(busta, bu::BU_GENERE),
                    pds::intero(busta, bu::BU_NUMERO), pds::intero(busta, bu::BU_MESE),
                    pds::intero(busta, bu::BU_ANNO), testo));
}

void sbAvvisoBustaCollaboratore(int azienda, const char* collaboratore, const char* busta,
                                std::string_view testo) {
    namespace sd = pds::sub_dip;
    namespace sb = pds::sub_buste;
    fnScriviRigaReport(azienda,
                       senzaNul(fmt::format("Per il coll. {:04d} {:>25.25} {:>25.25}",
                                            pds::intero(collaboratore, sd::SD_CODICE),
                                            pds::testo(collaboratore, sd::SD_COGNOME),
                                            pds::testo(collaboratore, sd::SD_NOME)))
                           .c_str(),
                       1);
    scriviContinuazione(
        azienda,
        fmt::format("la busta {}{} del mese {:02d}/{:04d} {}", *pds::posto(busta, sb::SB_GENERE),
                    pds::intero(busta, sb::SB_NUMERO), pds::intero(busta, sb::SB_MESE),
                    pds::intero(busta, sb::SB_ANNO), testo));
}

}  // namespace kal::filing
