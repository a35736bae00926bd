// The amount of a fund event paid by the base payslips through their fund days, and the full
// fund days of the attendance sheet.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/calendar/importo_evento_fondo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/date_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;

constexpr int DIPENDENTE = 7;
constexpr int EVENTO = 40;
constexpr int ORARIO = 3;

using testing::dataSalvata;

class ImportoEventoFondo : public ::testing::Test {
  protected:
    ImportoEventoFondo() {
        radice_.cartellaDati("/usr/pag/base");
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        for (const char* a : {"causa", "eventi", "orari"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"buste", "sbuste", "pres"})
            kal::testing::creaArchivio(a, a);
        kal::testing::creaArchivio("evcigbs", "/usr/pag/0001/evcigbs");
        // Event 1 has a fund-CIG pay item among its six, event 2 an ordinary one.
        for (auto [codice, classe] : {std::pair{11, "CIGFIG"}, {12, "FERIE "}})
            kal::testing::aggiungiRecord("/usr/pag/base/causa",
                                         kal::testing::CostruttoreRecord("causa")
                                             .intero("CA_CODICE", codice)
                                             .testo("CA_CLASSE", classe)
                                             .dati());
        for (auto [codice, causale] : {std::pair{1, 11}, {2, 12}}) {
            std::string e = kal::testing::CostruttoreRecord("eventi")
                                .testo("EV_TIPO", "A")
                                .intero("EV_CODICE", codice)
                                .dati();
            pds::setIntero(e.data(), pds::eventi::EV_CAUSALI, causale, 2);
            kal::testing::aggiungiRecord("/usr/pag/base/eventi", e);
        }
        // Eight hours a day from Monday to Friday.
        kal::testing::CostruttoreRecord orario("orari");
        orario.testo("OR_TIPO", "A").intero("OR_CODICE", ORARIO);
        for (int d = 0; d < 5; ++d)
            orario.decimale("OR_ORE_GIORNO", "8", d);
        kal::testing::aggiungiRecord("/usr/pag/base/orari", orario.dati());
        dipendente_ = kal::testing::CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", DIPENDENTE)
                          .intero("DIP_ANNO", 2024)
                          .intero("DIP_CODICE_ORARIO", ORARIO)
                          .dati();
        evento_.assign(1024, '\0');
        core::salvaInt16(evento_.data() + 6, EVENTO);
    }

    // A base payslip of June 2024 with its fund days and monthly amount, and, when `tariffa` is
    // given, its S data with the daily fund rate.
    std::string busta(int numero, int giorniFondo, const char* mensile,
                      const char* tariffa = nullptr, char genere = 'B') {
        std::string b = kal::testing::busta(2024, DIPENDENTE, 6, genere, numero);
        namespace bu = pds::buste;
        pds::setIntero(b.data(), bu::BU_GIORNI_FONDO, giorniFondo);
        pds::setDec(b.data(), bu::BU_ANF_MENSILE, *Dec::daTesto(mensile));
        std::memcpy(pds::posto(b.data(), bu::BU_PERIODO_INIZIO), dataSalvata(2024, 6, 1).data(),
                    bu::BU_PERIODO_INIZIO.lunghezza);
        std::memcpy(pds::posto(b.data(), bu::BU_PERIODO_FINE), dataSalvata(2024, 6, 30).data(),
                    bu::BU_PERIODO_FINE.lunghezza);
        kal::testing::aggiungiRecord("buste", b);
        if (tariffa != nullptr) {
            std::string s(4096, '\0');
            namespace sb = pds::sbuste;
            std::memcpy(s.data(), b.data(), static_cast<std::size_t>(pds::buste::BU_NUMERO.fine()));
            *pds::posto(s.data(), sb::SB_TIPO) = 'S';
            pds::setDec(s.data(), sb::SB_TARIFFA_FONDO, *Dec::daTesto(tariffa));
            kal::testing::aggiungiRecord("sbuste", s);
        }
        return b;
    }

    void riga(const std::string& busta, int progressivo, int tipo, int evento, int dal, int al) {
        std::string r(2048, '\0');
        namespace eb = pds::evcigbs;
        std::memcpy(r.data(), busta.data(), static_cast<std::size_t>(pds::buste::BU_NUMERO.fine()));
        *pds::posto(r.data(), eb::EB_TIPO) = 'A';
        pds::setIntero(r.data(), eb::EB_TIPO_CIG, tipo);
        pds::setIntero(r.data(), eb::EB_PROGRESSIVO, progressivo);
        pds::setIntero(r.data(), eb::EB_EVENTO, evento);
        std::memcpy(pds::posto(r.data(), eb::EB_DATA_INIZIO), dataSalvata(2024, 6, dal).data(),
                    eb::EB_DATA_INIZIO.lunghezza);
        std::memcpy(pds::posto(r.data(), eb::EB_DATA_FINE), dataSalvata(2024, 6, al).data(),
                    eb::EB_DATA_FINE.lunghezza);
        kal::testing::aggiungiRecord("/usr/pag/0001/evcigbs", r);
    }

    void presenza(int giorno, int evento, const char* ore) {
        kal::testing::CostruttoreRecord r("pres");
        r.testo("PR_TIPO", "A").intero("PR_ANNO", 2024).intero("PR_MESE", 6);
        r.intero("PR_GIORNO", giorno).intero("PR_DIPENDENTE", DIPENDENTE);
        r.intero("PR_EVENTO", evento, 1).decimale("PR_ORE_EVENTO", ore, 1);
        kal::testing::aggiungiRecord("pres", r.dati());
    }

    std::string importo(int soloConteggio = 0, int* righe = nullptr) {
        char campo[7];
        Dec::daIntero(99).salva(campo, 7);
        const int n = fnImportoEventoFondoBuste(dipendente_.data(), 1, 2024, 6, DIPENDENTE,
                                                evento_.data(), campo, soloConteggio);
        if (righe != nullptr) *righe = n;
        return Dec::carica(campo, 7).testo(2);
    }

    kal::testing::RadiceTemporanea radice_;
    kal::testing::PromptScriptato prompt_;
    std::string dipendente_, evento_;
};

TEST_F(ImportoEventoFondo, UnaRigaPrendeTuttiIGiorniDelFondo) {
    const std::string b = busta(0, 10, "2600", "50");
    riga(b, 1, 6, EVENTO, 1, 30);
    riga(b, 2, 1, EVENTO, 1, 30);  // not a fund row
    EXPECT_EQ(importo(), "500.00");
    int righe = 0;
    EXPECT_EQ(importo(1, &righe), "0.00");
    EXPECT_EQ(righe, 1);
}

TEST_F(ImportoEventoFondo, TariffaDelleSBusteLimitataDalMensile) {
    riga(busta(0, 10, "400", "50"), 1, 12, EVENTO, 1, 30);
    EXPECT_EQ(importo(), "400.00");
}

TEST_F(ImportoEventoFondo, SenzaSBusteIlMensileSuVentiseiGiorni) {
    riga(busta(0, 10, "260"), 1, 8, EVENTO, 1, 30);
    EXPECT_EQ(importo(), "100.00");
}

TEST_F(ImportoEventoFondo, PiuRigheLUltimaPrendeIlResto) {
    const std::string b = busta(0, 10, "2600", "50");
    // Full fund days 3 and 4 June for the first row; 5 June with fewer hours than the timetable
    // and 6 June of an ordinary item do not count for the second.
    presenza(3, 1, "8");
    presenza(4, 1, "8");
    presenza(5, 1, "4");
    presenza(6, 2, "8");
    riga(b, 1, 6, 41, 3, 4);
    riga(b, 2, 7, EVENTO, 5, 6);
    riga(b, 3, 14, EVENTO, 7, 30);
    // First row: 10 x 2/30 days = 0.66667 (another event); second: none; last: 9.33333 x 50.
    EXPECT_EQ(importo(), "466.67");
}

TEST_F(ImportoEventoFondo, SoloBusteDiGenereBDelMese) {
    riga(busta(0, 10, "2600", "50", 'A'), 1, 6, EVENTO, 1, 30);
    riga(busta(1, 4, "2600", "50"), 1, 6, EVENTO, 1, 30);
    riga(busta(2, 2, "2600", "50"), 1, 6, EVENTO, 1, 30);
    EXPECT_EQ(importo(), "300.00");
}

TEST_F(ImportoEventoFondo, GiorniFondoPresenze) {
    presenza(3, 1, "8");
    presenza(4, 1, "8");
    presenza(5, 1, "4");
    presenza(6, 2, "8");
    presenza(10, 1, "8");
    EXPECT_EQ(fnGiorniFondoPresenze(dipendente_.data(), dataSalvata(2024, 6, 1).c_str(),
                                    dataSalvata(2024, 6, 9).c_str()),
              2);
    EXPECT_EQ(fnGiorniFondoPresenze(dipendente_.data(), dataSalvata(2024, 6, 1).c_str(),
                                    dataSalvata(2024, 6, 30).c_str()),
              3);
    std::string senzaOrario = dipendente_;
    pds::setIntero(senzaOrario.data(), pds::dip::DIP_CODICE_ORARIO, 9);
    EXPECT_EQ(fnGiorniFondoPresenze(senzaOrario.data(), dataSalvata(2024, 6, 1).c_str(),
                                    dataSalvata(2024, 6, 30).c_str()),
              0);
}

}  // namespace
}  // namespace kal::filing
