// The pay items of the worker's termination and adjustment payslips of the month, posted once
// from the month's first payslip.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voci_periodo_buste.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace cdm = pds::codm10;

struct Voce {
    int codice;
    const char* importo;
};

std::string busta(int dipendente, int mese, char genere, int numero,
                  std::initializer_list<Voce> voci = {}) {
    std::string b(2048, '\0');
    namespace bu = pds::buste;
    pds::setTesto(b.data(), bu::BU_TIPO, "B");
    pds::setIntero(b.data(), bu::BU_ANNO, 2024);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(b.data(), bu::BU_MESE, mese);
    pds::setLettera(b, bu::BU_GENERE, genere);
    pds::setIntero(b.data(), bu::BU_NUMERO, numero);
    int i = 0;
    for (const Voce& v : voci) {
        pds::setIntero(b.data(), bu::BU_VOCE_CODICE_CIL, v.codice, i);
        pds::setDec(b.data(), bu::BU_VOCE_IMPORTO_CIL, testing::dec(v.importo), i);
        ++i;
    }
    return b;
}

class VociPeriodoBuste : public ::testing::Test {
  protected:
    VociPeriodoBuste() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_da", "tele_ril"})
            kal::testing::creaArchivio(a, std::string("/usr/lav/0001/") + a);
        fnCambiaCartellaAzienda(prova::AZIENDA, "pag");
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        for (const char* a : {"codm10", "causa"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* codice : {"AD01", "AD02", "77  "}) {
            std::string r(512, ' ');
            pds::setTesto(r.data(), cdm::CDM_CODICE, codice);
            // The four marks 131 to 134: workers, unit, base and amount.
            for (const pds::Campo* c : {&cdm::CDM_FLAG_LAVORATORI, &cdm::CDM_UNITA,
                                        &cdm::CDM_FLAG_IMPONIBILE, &cdm::CDM_FLAG_IMPORTO})
                pds::setTesto(r.data(), *c, "X");
            pds::setIntero(r.data(), cdm::CDM_SEZIONE, 9);
            kal::testing::aggiungiRecord("/usr/pag/base/codm10", r);
        }
        voce(101, "AD01", 0);
        voce(102, "AD02", 0);
        voce(103, "    ", 77);
        voce(104, "    ", 0);
        for (const std::string& b :
             {busta(7, 3, 'B', 0), busta(7, 3, 'A', 0, {{101, "999"}}),
              busta(7, 3, 'C', 0, {{101, "30"}, {104, "5"}, {102, "-40"}, {0, "0"}, {103, "8"}}),
              busta(7, 3, 'I', 1, {{103, "12"}}), busta(7, 3, 'L', 2, {{101, "0"}, {999, "3"}}),
              busta(7, 2, 'C', 0, {{101, "500"}}), busta(8, 3, 'C', 0, {{101, "600"}})})
            kal::testing::aggiungiRecord("/usr/pag/0001/buste", b);
        parametri = prova::parametri(2024, 3);
        pds::setIntero(parametri.data(), pds::parametri::PAR_DIPENDENTE, 7);
        mtele = testing::CostruttoreRecord("mtele")
                    .testo("MT_TIPO", "DC")
                    .intero("MT_MESE", 3)
                    .intero("MT_ANNO", 2024)
                    .testo("MT_POSIZIONE", "1234567890")
                    .testo("MT_LAVORATORE", "TSTRSS80A01H501D")
                    .intero("MT_PROGRESSIVO", 1)
                    .dati();
        std::memset(IndicatoriSezioniLavoratore, ' ', sizeof IndicatoriSezioniLavoratore);
    }

    static void voce(int numero, const char* codice, int numeroCodice) {
        kal::testing::aggiungiRecord("/usr/pag/base/causa",
                                     testing::CostruttoreRecord("causa")
                                         .intero("CA_CODICE", numero)
                                         .testo("CA_CODICE_DM10", codice)
                                         .intero("CA_CODICE_DM10_NUMERICO", numeroCodice)
                                         .dati());
    }

    std::string posta(const std::string& mappata) {
        kal::testing::creaArchivio("tele_da", "/usr/lav/0001/tele_da");
        fnCreaArchivioCodiciPostati();
        const std::string qualifica(2048, ' ');
        sbPostaVociPeriodoBuste(parametri.data(), nullptr, mtele.data(), nullptr, mappata.data(),
                                qualifica.data());
        sbChiudiArchivioCodiciPostati();
        return prova::vociTeleDA(false);
    }

    testing::RadiceTemporanea radice{false};
    testing::PromptScriptato prompt;
    std::string parametri, mtele;
};

TEST_F(VociPeriodoBuste, VociDelleBusteDiCessazioneEConguaglio) {
    struct Caso {
        const char* nome;
        std::string mappata;
        const char* atteso;
    };
    const Caso casi[] = {
        {"dalla prima busta del mese", busta(7, 3, 'A', 0), "AD01 30.00;AD02 40.00;77   12.00;"},
        {"dalla busta base di chi non ha un'aggiuntiva", busta(8, 3, 'B', 0), "AD01 600.00;"},
        {"dalla busta base con un'aggiuntiva del mese", busta(7, 3, 'B', 0), ""},
        {"da una busta di numero diverso", busta(7, 3, 'A', 1), ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(posta(c.mappata), c.atteso) << c.nome;
}

}  // namespace
}  // namespace kal::filing
