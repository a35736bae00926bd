#include "tools/dati_esempio/detrazioni_dipendenti_2024.hpp"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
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

// Every employee of the company receives the supplementary treatment of D.L. 3/2020 with his
// pay, in the years after 2020 too, whenever his income and tax give it: the mark in his
// supplementary master of the year.
int creditoSpettante(const std::string& cartella) {
    namespace da = pds::dipa;
    isam::ArchivioAperto dipa(cartella + "dipa", 'u', 'm');
    if (!dipa) return 0;
    std::string r(static_cast<std::size_t>(dipa.lunghezzaRecord()), '\0');
    std::vector<std::string> aggiornati;
    for (int rc = dipa.leggiPrimo(r); rc == 0; rc = dipa.leggiSuccessivo(r))
        if (pds::lettera(r.data(), da::DA_TIPO) == 'A') aggiornati.push_back(r);
    int esito = 0;
    for (std::string& a : aggiornati) {
        pds::setLettera(a.data(), da::DA_CREDITO_DL32020, 'S');
        std::string letto = a;
        esito |= dipa.leggiEsatto(letto) == 0 && dipa.riscrivi(a) == 0 ? 0 : 1;
    }
    return esito;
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
    esito |= perOgniCartellaDitta([](const std::string& cartella) {
        std::vector<std::pair<int, int>> dipendenti;  // employee number and year
        {
            isam::ArchivioAperto dip(cartella + "dip", 'r', 'm');
            if (!dip) return 0;
            std::string a(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
            for (int r = dip.leggiPrimo(a); r == 0; r = dip.leggiSuccessivo(a))
                if (pds::lettera(a.data(), di::DIP_TIPO) == 'A')
                    dipendenti.emplace_back(pds::intero(a.data(), di::DIP_NUMERO),
                                            pds::intero(a.data(), di::DIP_ANNO));
        }
        int scritto = creditoSpettante(cartella);
        // A company without C data yet gets the archive, empty.
        if (!isam::ArchivioAperto(cartella + "dipc", 'r', 'm'))
            scritto |= generatore::scriviArchivio(cartella + "dipc", pds::dipc::tracciato, {});
        for (const auto& [numero, anno] : dipendenti) {
            scritto |= aggiungiSeManca(cartella + "dip", 'N', numero, anno);
            scritto |= aggiungiSeManca(cartella + "dipc", 'A', numero, anno);
        }
        return scritto;
    });
    return esito;
}

}  // namespace kal::strumenti
