// Overtime of the payslip lowering the sickness credited in the previous-period pay records.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/malattia_straordinari.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/busta_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

using core::Dec;

constexpr int DIPENDENTE = 7;
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";

class MalattiaStraordinari : public ::testing::Test {
  protected:
    MalattiaStraordinari() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base"})
            radice_.cartellaDati(c);
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        kal::testing::creaArchivio("tele_r", "/usr/lav/0001/tele_r");
        kal::testing::creaArchivio("causa", "/usr/pag/base/causa");
        kal::testing::creaArchivio("buste", "buste");
        for (auto [codice, classe] : {std::pair{1, "STRCAR"}, {2, "STRINT"}, {3, "ORDIN "}})
            kal::testing::aggiungiRecord("/usr/pag/base/causa",
                                         kal::testing::CostruttoreRecord("causa")
                                             .intero("CA_CODICE", codice)
                                             .testo("CA_CLASSE", classe)
                                             .dati());
        // The month before: a base payslip paying 80 a day.
        std::string precedente = kal::testing::busta(2024, DIPENDENTE, 4, 'B', 0);
        pds::setDec(precedente.data(), pds::buste::BU_PAGA_GIORNALIERA, Dec::daIntero(80));
        kal::testing::aggiungiRecord("buste", precedente);
        busta_ = kal::testing::busta(2024, DIPENDENTE, 5, 'A', 0);
        dipendente_ = kal::testing::CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", DIPENDENTE)
                          .intero("DIP_ANNO", 2024)
                          .dati();
        causali_ = voci({{1, "100"}, {3, "900"}, {2, "20"}});
        conguaglio_.assign(static_cast<std::size_t>(pds::abuste::tracciato.lunghezza), '\0');
        pds::setDec(conguaglio_.data(), pds::abuste::AB_TOTALE_PRIMI_GIORNI, Dec::daIntero(1));
        pds::setDec(conguaglio_.data(), pds::abuste::AB_TOTALE_TERZI_GIORNI, *Dec::daTesto("0.5"));
        chiave_ = prova::recordTele("tele_r", "RC", 2024, 5, "1234567890", LAVORATORE, 1);
        parametri_ = prova::parametri(2024, 5);
        ditta_.assign(2048, ' ');
    }

    static std::string voci(std::initializer_list<std::pair<int, const char*>> righe) {
        std::string r(static_cast<std::size_t>(pds::cbuste::tracciato.lunghezza), '\0');
        int i = 0;
        for (auto [codice, importo] : righe) {
            pds::setIntero(r.data(), pds::cbuste::CB_CODICE, codice, i);
            pds::setDec(r.data(), pds::cbuste::CB_IMPORTO, *Dec::daTesto(importo), i);
            ++i;
        }
        return r;
    }

    // A previous-period record of the worker with its credited events (code, amount).
    void precedente(int progressivo,
                    std::initializer_list<std::pair<const char*, const char*>> eventi) {
        std::string r =
            prova::recordTele("tele_r", "RP", 2024, 5, "1234567890", LAVORATORE, 1, progressivo);
        int i = 0;
        for (auto [codice, importo] : eventi) {
            pds::setTesto(r.data(), pds::tele_r::TR_EVENTO_CODICE, codice, i);
            pds::setDec(r.data(), pds::tele_r::TR_EVENTO_IMPORTO, *Dec::daTesto(importo), i);
            ++i;
        }
        ASSERT_EQ(prova::aggiungi("/usr/lav/0001/tele_r", r), 0);
    }

    // The credited amounts of the "RP" records as "code amount;".
    static std::string accreditati() {
        std::string esito;
        for (const std::string& r : prova::tutti("/usr/lav/0001/tele_r")) {
            if (r.compare(0, 2, "RP") != 0) continue;
            for (int i = 0; i < 3; ++i)
                esito += std::string(pds::testo(r.data(), pds::tele_r::TR_EVENTO_CODICE, i)) + " " +
                         kal::testing::importo(r.data(), pds::tele_r::TR_EVENTO_IMPORTO, i) + ";";
            esito += "|";
        }
        return esito;
    }

    int riduci() {
        return sbRiduciMalattiaStraordinari(parametri_.data(), chiave_.data(), busta_.data(),
                                            causali_.data(), conguaglio_.data(), dipendente_.data(),
                                            ditta_.data());
    }

    kal::testing::RadiceTemporanea radice_;
    kal::testing::PromptScriptato prompt_;
    std::string busta_, dipendente_, causali_, conguaglio_, chiave_, parametri_, ditta_;
};

TEST_F(MalattiaStraordinari, AbbassaIlPrimoMalDiOgniRecordRP) {
    precedente(1, {{"MAT", "50"}, {"MAL", "1000"}, {"MAL", "300"}});
    precedente(2, {{"MAT", "50"}});  // no sickness: unchanged
    // 80 x 0.5 + 80 x 1 + 100 + 20.
    EXPECT_EQ(riduci(), 0);
    EXPECT_EQ(accreditati(), "MAT 50.00;MAL 760.00;MAL 300.00;|MAT 50.00;    0.00;    0.00;|");
}

TEST_F(MalattiaStraordinari, SenzaStraordinariNienteDaFare) {
    precedente(1, {{"MAL", "1000"}});
    causali_ = voci({{3, "900"}});
    EXPECT_EQ(riduci(), 0);
    EXPECT_EQ(accreditati(), "MAL 1000.00;    0.00;    0.00;|");
}

TEST_F(MalattiaStraordinari, TeleRMancante) {
    parametri_ = prova::parametri(2024, 5);
    pds::setIntero(parametri_.data(), pds::parametri::PAR_AZIENDA, 2);
    prompt_.atteso(base::GenereMessaggio::Errore, "in apertura archivio: tele_r");
    EXPECT_EQ(riduci(), 1);
}

}  // namespace
}  // namespace kal::filing
