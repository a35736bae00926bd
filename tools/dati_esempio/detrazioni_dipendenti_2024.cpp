#include "tools/dati_esempio/detrazioni_dipendenti_2024.hpp"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "tools/dati_esempio/anagrafiche_esempio.hpp"
#include "tools/generatore/archivi.hpp"

namespace kal::strumenti {

namespace {

namespace di = pds::dip;

// The record of `lettera` (the numeric sheet 'N' in "dip", the C data 'A' in "dipc") of the
// employee and year, blank but for its key, added when the archive does not hold it yet.
int aggiungiSeManca(const std::string& archivio, char lettera, int numero, int anno) {
    isam::ArchivioAperto a(archivio, 'u', 'm');
    if (!a) return 1;
    std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    pds::setLettera(r.data(), di::DIP_TIPO, lettera);
    pds::setIntero(r.data(), di::DIP_NUMERO, numero);
    pds::setIntero(r.data(), di::DIP_ANNO, anno);
    std::string letto = r;
    if (a.leggiEsatto(letto) == 0) return 0;
    return a.aggiungi(r) == 0 ? 0 : 1;
}

}  // namespace

int scriviDetrazioniDipendenti2024() {
    int esito = aggiornaAnagraficheDipendenti([](char* a) {
        const core::Dec tempoPieno = core::Dec::daIntero(24500);
        const core::Dec percentuale = pds::dec(a, di::DIP_PERCENTUALE_PART_TIME);
        const core::Dec reddito = percentuale.zero() ? tempoPieno
                                                     : core::Dec::dividi(tempoPieno * percentuale,
                                                                         core::Dec::daIntero(100));
        pds::setLettera(a, di::DIP_DETRAZIONI_LAVORATORE, 'S');
        pds::setLettera(a, di::DIP_USA_REDDITO_PRESUNTO, 'S');
        pds::setDec(a, di::DIP_REDDITO_PRESUNTO, reddito.arrotondato(2));
    });
    // Each company's employees get their numeric sheet and C data of the year, empty at the
    // start of the year.
    isam::ArchivioAperto ditte("/usr/pag/base/ditte", 'r', 'm');
    if (!ditte) return 1;
    std::string ditta(static_cast<std::size_t>(ditte.lunghezzaRecord()), '\0');
    for (int rc = ditte.leggiPrimo(ditta); rc == 0; rc = ditte.leggiSuccessivo(ditta)) {
        char cartella[32];
        std::snprintf(cartella, sizeof cartella, "/usr/pag/%04d/",
                      pds::intero(ditta.data(), pds::ditte::DT_DITTA));
        std::vector<std::pair<int, int>> dipendenti;  // employee number and year
        {
            isam::ArchivioAperto dip(std::string(cartella) + "dip", 'r', 'm');
            if (!dip) continue;
            std::string a(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
            for (int r = dip.leggiPrimo(a); r == 0; r = dip.leggiSuccessivo(a))
                if (pds::lettera(a.data(), di::DIP_TIPO) == 'A')
                    dipendenti.emplace_back(pds::intero(a.data(), di::DIP_NUMERO),
                                            pds::intero(a.data(), di::DIP_ANNO));
        }
        // A company without C data yet gets the archive, empty.
        if (!isam::ArchivioAperto(std::string(cartella) + "dipc", 'r', 'm'))
            esito |= generatore::scriviArchivio(std::string(cartella) + "dipc",
                                                pds::dipc::tracciato, {});
        for (const auto& [numero, anno] : dipendenti) {
            esito |= aggiungiSeManca(std::string(cartella) + "dip", 'N', numero, anno);
            esito |= aggiungiSeManca(std::string(cartella) + "dipc", 'A', numero, anno);
        }
    }
    return esito;
}

}  // namespace kal::strumenti
