#pragma once
// Fixture support for the company fund and severance-recovery items: employee records, numeric
// cards, positions, DM10 codes, the fund table "ditfon" and the items posted in tele_da.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditfon.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::filing::prova_fondi {

// An employee record of a year: position number, tax code, fund item code, fund code, category
// character, cost centre and work site.
struct Dipendente {
    int numero;
    int anno;
    int posizione;
    std::string lavoratore;
    std::string voceFondo = "    ";
    std::string fondo = "    ";
    char categoria = ' ';
    int centro = 0, sede = 0;
};

inline void aggiungiDipendente(const Dipendente& d) {
    std::string r = testing::CostruttoreRecord("dip")
                        .testo("DIP_TIPO", "A")
                        .intero("DIP_NUMERO", d.numero)
                        .intero("DIP_ANNO", d.anno)
                        .intero("DIP_POSIZIONE_INPS", d.posizione)
                        .testo("DIP_CODICE_LAVORATORE", d.lavoratore)
                        .testo("DIP_VOCE_FONDO", d.voceFondo)
                        .testo("DIP_CLASSE_LAVORATORE", std::string(1, d.categoria))
                        .testo("DIP_FONDO", d.fondo)
                        .intero("DIP_CENTRO_COSTO", d.centro)
                        .intero("DIP_SEDE_LAVORO", d.sede)
                        .dati();
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", r), 0);
}

// The employee's numeric card of the year with the severance balance.
inline void aggiungiScheda(int numero, int anno, const char* saldo) {
    std::vector<char> scheda(pds::dip::tracciato.lunghezza, 0);
    pds::setDec(scheda.data(), pds::dip::DIP_SCHEDA_SALDO_TFR, *core::Dec::daTesto(saldo));
    ASSERT_EQ(labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, numero,
                                                              labor::files::MODO_SCRIVI, 1),
              0);
}

inline void aggiungiPosizione(int numero, const std::string& codice) {
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/inps", testing::CostruttoreRecord("inps")
                                                                .testo("IN_TIPO", "A")
                                                                .intero("IN_DITTA", prova::AZIENDA)
                                                                .intero("IN_NUMERO", numero)
                                                                .testo("IN_CODICE", codice)
                                                                .dati()),
              0);
}

// A DM10 code of tele_da section `sezione` that carries amounts and the number of workers, with
// its reconciliation flag.
inline void aggiungiCodice(const char* codice, int sezione, char flag = 'F') {
    const std::string r = testing::CostruttoreRecord("codm10")
                              .testo("CDM_CODICE", codice)
                              .testo("CDM_FLAG_LAVORATORI", "X")
                              .testo("CDM_FLAG_IMPONIBILE", "X")
                              .testo("CDM_FLAG_IMPORTO", "X")
                              .testo("CDM_FLAG_QUADRATURA", std::string(1, flag))
                              .intero("CDM_SEZIONE", sezione)
                              .dati();
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/codm10", r), 0) << codice;
}

inline constexpr const pds::Tracciato& DITFON = pds::ditfon::tracciato;

inline void creaTabellaFondi() {
    const auto chiavi = pds::descrizioniChiavi(DITFON);
    ASSERT_GE(isam::ais_build("/usr/pag/base/ditfon", DITFON.lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 'C'),
              0);
}

inline void aggiungiFondo(int azienda, int numero, const char* adesione, int32_t dataAdesione,
                          const char* recesso, int32_t dataRecesso) {
    namespace df = pds::ditfon;
    std::string r(static_cast<std::size_t>(DITFON.lunghezza), ' ');
    pds::setTesto(r.data(), df::DF_TIPO, "A");
    pds::setIntero(r.data(), df::DF_DITTA, azienda);
    pds::setIntero(r.data(), df::DF_NUMERO, numero);
    pds::setTesto(r.data(), df::DF_VOCE_ADESIONE, adesione);
    pds::setData(r.data(), df::DF_DATA_ADESIONE, dataAdesione);
    pds::setData(r.data(), df::DF_DATA_RECESSO, dataRecesso);
    pds::setTesto(r.data(), df::DF_VOCE_RECESSO, recesso);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditfon", r), 0);
}

// Head-count items of tele_da section 1 (records "IS": code and workers) with kind '-', and
// fund joining and leaving items of sections 2 and 3 (records "FI": fund, kind and workers), as
// code -> (kind, workers).
inline std::map<std::string, std::pair<char, int>> vociFondi() {
    namespace da = pds::tele_da;
    std::map<std::string, std::pair<char, int>> voci;
    for (const std::string& r : prova::tutti("/usr/lav/0001/tele_da")) {
        if (pds::inizia(r.data(), da::DA_TIPO, "IS"))
            voci[std::string(pds::testo(r.data(), da::DA_CODICE_IS))] = {
                '-', pds::intero(r.data(), da::DA_LAVORATORI_IS)};
        if (pds::inizia(r.data(), da::DA_TIPO, "FI"))
            voci[std::string(pds::testo(r.data(), da::TDAFONINTCOD))] = {
                pds::testo(r.data(), da::DA_SEGNO_SEZIONE)[0],
                pds::intero(r.data(), da::TDAFONINTDIP)};
    }
    return voci;
}

// Amount items of tele_da section 5 (records "RT") as code -> amount.
inline std::map<std::string, std::string> vociImporto() {
    std::map<std::string, std::string> voci;
    for (const std::string& r : prova::tutti("/usr/lav/0001/tele_da"))
        if (r.compare(0, 2, "RT") == 0)
            voci[std::string(pds::testo(r.data(), pds::tele_da::DA_CODICE_RT))] =
                pds::dec(r.data(), pds::tele_da::DA_IMPORTO_RT).testo(2);
    return voci;
}

}  // namespace kal::filing::prova_fondi
