#include "tools/dati_esempio/ferie_2024.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "tools/dati_esempio/anagrafiche_esempio.hpp"

namespace kal::strumenti {

namespace {

using core::Dec;
namespace dp = pds::dip;
namespace nu = pds::numerica;

constexpr std::string_view CONTRATTO_METALMECCANICO = "01";
constexpr int ANNO = 2024;
constexpr int ORE_FERIE_ANNUE = 160;
constexpr int ORE_PERMESSI_ANNUE = 104;
constexpr int ORE_GIORNALIERE = 8;

constexpr const pds::Campo& campoScheda(std::string_view nome) {
    for (const pds::Campo& c : nu::NU_PROGRESSIVI)
        if (c.nome == nome) return c;
    throw "campo della scheda numerica sconosciuto";
}

bool metalmeccanico(const char* a) {
    return pds::testo(a, dp::DIP_CONTRATTO) == CONTRATTO_METALMECCANICO;
}

// A full-time figure taken to the employee's part-time share (the whole figure without one).
Dec quota(const char* a, int ore) {
    const Dec percentuale = pds::dec(a, dp::DIP_PERCENTUALE_PART_TIME);
    const Dec intero = Dec::daIntero(ore);
    return percentuale.zero()
               ? intero
               : Dec::dividi(intero * percentuale, Dec::daIntero(100)).arrotondato(2);
}

}  // namespace

int scriviFeriePermessi2024() {
    int esito = aggiornaAnagraficheDipendenti([](char* a) {
        if (!metalmeccanico(a)) return;
        pds::setLettera(a, dp::DIP_PERMESSI_IN_ORE, 'H');
        if (pds::dec(a, dp::DIP_ORE_GIORNALIERE).zero())
            pds::setDec(a, dp::DIP_ORE_GIORNALIERE, Dec::daIntero(ORE_GIORNALIERE));
    });
    esito |= perOgniCartellaDitta([](const std::string& cartella) {
        isam::ArchivioAperto dip(cartella + "dip", 'u', 'm');
        if (!dip) return 0;
        std::string a(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
        std::vector<std::string> schede;
        for (int r = dip.leggiPrimo(a); r == 0; r = dip.leggiSuccessivo(a)) {
            if (pds::lettera(a.data(), dp::DIP_TIPO) != 'A' || !metalmeccanico(a.data())) continue;
            std::string n(a.size(), '\0');
            pds::setLettera(n.data(), nu::NU_TIPO, 'N');
            pds::setIntero(n.data(), nu::NU_NUMERO, pds::intero(a.data(), dp::DIP_NUMERO));
            pds::setIntero(n.data(), nu::NU_ANNO, ANNO);
            pds::setDec(n.data(), campoScheda("NU_PROGRESSIVO_0525"),
                        quota(a.data(), ORE_FERIE_ANNUE));
            pds::setDec(n.data(), campoScheda("NU_PROGRESSIVO_0581"),
                        quota(a.data(), ORE_PERMESSI_ANNUE));
            schede.push_back(std::move(n));
        }
        int e = 0;
        for (std::string& n : schede) {
            std::string letta = n;
            if (dip.leggiEsatto(letta) == 0) {
                pds::copia(letta.data(), n.data(), campoScheda("NU_PROGRESSIVO_0525"));
                pds::copia(letta.data(), n.data(), campoScheda("NU_PROGRESSIVO_0581"));
                e |= dip.riscrivi(letta) != 0;
            } else {
                e |= dip.aggiungi(n) != 0;
            }
        }
        return e;
    });
    return esito;
}

}  // namespace kal::strumenti
