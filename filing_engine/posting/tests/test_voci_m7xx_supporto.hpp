#pragma once
// Fixture of the renewal item tests: a company with the code "M7XX" of section 123, one
// qualification, the payroll archives of the employee and the declaration archives the posting
// writes; builders of the worker master and of payslips with their companions.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/posting/voci_m7xx_busta.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "testing/registro_report.hpp"

namespace kal::filing::prova_m7xx {

using core::Dec;
using namespace prova;

constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr int DIPENDENTE = 7;
constexpr int QUALIFICA = 4;

inline std::string testoDec(const std::string& r, const pds::Campo& campo) {
    return pds::dec(r.data(), campo).testo(2);
}

class RinnoviM7XX : public ::testing::Test {
  public:
    RinnoviM7XX() {
        for (const char* c : {"/usr/lav/0001", "/usr/pag/base", "/usr/lav/base", "/usr/pag/0001"})
            radice.cartellaDati(c);
        for (const char* a : {"tele_rv", "tele_ril", "tsub_ril", "mtele"})
            creaDaModello(a);
        registraAziendaLavoro(AZIENDA);
        for (const char* a : {"codm10", "tabqu"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/base/") + a);
        std::string codice(pds::codm10::tracciato.lunghezza, ' ');
        namespace cd = pds::codm10;
        pds::setTesto(codice.data(), cd::CDM_CODICE, "M7XX");
        pds::setTesto(codice.data(), cd::CDM_TIPO, "D");
        for (const pds::Campo* c :
             {&cd::CDM_FLAG_LAVORATORI, &cd::CDM_FLAG_IMPONIBILE, &cd::CDM_FLAG_IMPORTO})
            pds::setTesto(codice.data(), *c, "X");
        pds::setTesto(codice.data(), cd::CDM_FLAG_QUADRATURA, "F");
        pds::setIntero(codice.data(), cd::CDM_SEZIONE, 123);
        kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice);
        qualifica("0");
        EXPECT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
        for (const char* a : {"dip", "dipc", "diptpdet", "abuste", "buste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        pds::setIntero(par.data(), pds::parametri::PAR_DIPENDENTE, DIPENDENTE);
        pds::setIntero(par.data(), pds::parametri::PAR_LAVORO_3, 1);
        sbAvviaReport(testing::RegistroReport::callback, 0);
    }
    ~RinnoviM7XX() override { fnChiudiReport(); }

    // The qualification with its reduction percentage.
    static void qualifica(const char* percentuale) {
        std::string q(pds::tabqu::tracciato.lunghezza, ' ');
        pds::setTesto(q.data(), pds::tabqu::TQ_TIPO, "2");
        pds::setIntero(q.data(), pds::tabqu::TQ_CODICE, QUALIFICA);
        pds::setDec(q.data(), pds::tabqu::TQ_PERCENTUALE_RIDUZIONE, kal::testing::dec(percentuale));
        kal::testing::aggiungiRecord("/usr/pag/base/tabqu", q);
    }

    static std::string dipendente(const char* categoria = "  ", int numero = DIPENDENTE) {
        return testing::CostruttoreRecord("dip")
            .testo("DIP_TIPO", "A")
            .intero("DIP_NUMERO", numero)
            .intero("DIP_ANNO", 2019)
            .testo("DIP_CODICE_LAVORATORE", LAVORATORE)
            .testo("DIP_CATEGORIA", categoria)
            .data("DIP_DATA_ASSUNZIONE", 2019, 1, 10)
            .dati();
    }

    // A payslip of October 2019 of another kind than base and additional, with its count, base,
    // amount, hours and qualification.
    static std::string bustaAltra(char genere, int conteggio, const char* imponibile,
                                  const char* importo, const char* ore = "0", int numero = 0) {
        std::string b = testing::CostruttoreRecord("buste")
                            .testo("BU_TIPO", "B")
                            .intero("BU_ANNO", 2019)
                            .intero("BU_DIPENDENTE", DIPENDENTE)
                            .intero("BU_MESE", 10)
                            .testo("BU_GENERE", std::string(1, genere))
                            .intero("BU_NUMERO", numero)
                            .dati();
        namespace bu = pds::buste;
        pds::setIntero(b.data(), bu::BU_CONTEGGIO_CIL, conteggio);
        pds::setDec(b.data(), bu::BU_IMPORTO_CESSAZIONE, kal::testing::dec(imponibile));
        pds::setDec(b.data(), bu::BU_IMPORTO_CIL_165, kal::testing::dec(importo));
        pds::setDec(b.data(), bu::BU_ORE_CIL, kal::testing::dec(ore));
        pds::setIntero(b.data(), bu::BU_QUALIFICA_CIL, QUALIFICA);
        return b;
    }

    // A base or additional payslip with its companions: count and amount of the new-adjustment
    // data, days of the other data (and of the new-adjustment data), base and qualification of
    // the payslip.
    static std::string bustaBase(char genere, int conteggio, const char* importo, char flag12 = ' ',
                                 char rapporto = ' ') {
        std::string b = bustaAltra(genere, 0, "0", "0");
        namespace bu = pds::buste;
        namespace ab = pds::abuste;
        pds::setTesto(b.data(), bu::BU_BASE_N, std::string(1, flag12));
        pds::setTesto(b.data(), bu::BU_PART_TIME, std::string(1, rapporto));
        pds::setDec(b.data(), bu::BU_IMPONIBILE_CONTRIBUTI, kal::testing::dec("2000.00"));
        pds::setIntero(b.data(), bu::BU_QUALIFICA, QUALIFICA);
        std::string altri(ab::tracciato.lunghezza, '\0'), conguaglio(ab::tracciato.lunghezza, '\0');
        pds::setIntero(altri.data(), ab::AB_GIORNI_M7XX, 20);
        pds::setIntero(conguaglio.data(), ab::AB_NC_GIORNI_M7XX, 26);
        pds::setIntero(conguaglio.data(), ab::AB_NC_CONTEGGIO_M7XX, conteggio);
        pds::setDec(conguaglio.data(), ab::AB_NC_IMPORTO_M7XX, kal::testing::dec(importo));
        using namespace labor::files;
        EXPECT_EQ(fnLAVAccessoAltriDatiBustaW32(b.data(), altri.data(), MODO_SCRIVI, 0), 0);
        EXPECT_EQ(fnLAVAccessoDatiNuovoConguaglioW32(b.data(), conguaglio.data(), MODO_SCRIVI, 0),
                  0);
        return b;
    }

    // The renewal items of tele_rv (of one worker when given) as "code count days base amount
    // marker;".
    static std::string voci(const std::string& lavoratore = "") {
        std::string esito;
        for (const std::string& r : tutti("/usr/lav/0001/tele_rv")) {
            namespace rv = pds::tele_rv;
            if (!lavoratore.empty() && !pds::inizia(r.data(), rv::RV_LAVORATORE, lavoratore))
                continue;
            esito += std::string(pds::testo(r.data(), rv::RV_CODICE_N)) + " " +
                     std::to_string(pds::intero(r.data(), rv::RV_CONTEGGIO_N)) + " " +
                     std::to_string(pds::intero(r.data(), rv::RV_GIORNI_N)) + " " +
                     testoDec(r, rv::RV_IMPONIBILE_N) + " " + testoDec(r, rv::RV_IMPORTO_N) + " " +
                     std::string(pds::testo(r.data(), rv::RV_QUALIFICATORE_N)) + ";";
        }
        return esito;
    }

    int posta(const std::string& busta, int conteggio = 0, const char* aliquota = nullptr,
              const std::string& dip = dipendente(), const char* supplementare = nullptr,
              int* postata = nullptr) {
        const std::string a = aliquota ? dec7(aliquota) : std::string();
        return fnPostaVoceM7XXBusta(par.data(), mtele.data(), dip.data(), supplementare,
                                    busta.data(), conteggio, aliquota ? a.data() : nullptr,
                                    postata);
    }

    testing::RadiceTemporanea radice{true};
    testing::PromptScriptato prompt;
    testing::RegistroReport report;
    std::string par = parametri(2019, 10);
    std::string mtele = recordTele("mtele", "DC", 2019, 10, POSIZIONE, LAVORATORE);
};

}  // namespace kal::filing::prova_m7xx
