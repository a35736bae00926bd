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
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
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

inline std::string testoDec(const std::string& r, int offset) {
    return Dec::carica(r.data() + offset, 7).testo(2);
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
        std::string codice(512, ' ');
        codice.replace(0, 4, "M7XX");
        codice[129] = 'D';
        codice[131] = codice[133] = codice[134] = 'X';
        codice[190] = 'F';
        core::salvaInt16(codice.data() + 191, 123);
        kal::testing::aggiungiRecord("/usr/pag/base/codm10", codice);
        qualifica("0");
        EXPECT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
        for (const char* a : {"dip", "dipc", "diptpdet", "abuste", "buste"})
            kal::testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        core::salvaInt16(par.data() + PAR_DIPENDENTE, DIPENDENTE);
        core::salvaInt16(par.data() + PAR_LAVORO_3, 1);
        sbAvviaReport(testing::RegistroReport::callback, 0);
    }
    ~RinnoviM7XX() override { fnChiudiReport(); }

    // The qualification with its reduction percentage at 121.
    static void qualifica(const char* percentuale) {
        std::string q(2048, ' ');
        q[0] = '2';
        core::salvaInt16(q.data() + 1, QUALIFICA);
        q.replace(121, 7, dec7(percentuale));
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

    // A payslip of October 2019 of another kind than base and additional: count at 129, base at
    // 437, amount at 165, hours at 1482, qualification at 571.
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
        core::salvaInt16(b.data() + 129, static_cast<int16_t>(conteggio));
        b.replace(437, 7, dec7(imponibile));
        b.replace(165, 7, dec7(importo));
        b.replace(1482, 7, dec7(ore));
        core::salvaInt16(b.data() + 571, QUALIFICA);
        return b;
    }

    // A base or additional payslip with its companions: count at 61 and amount at 264 of the
    // new-adjustment data, days at 424 of the other data (166 of the new-adjustment data), base
    // at 698 of the payslip, qualification at 1747.
    static std::string bustaBase(char genere, int conteggio, const char* importo, char flag12 = ' ',
                                 char rapporto = ' ') {
        std::string b = bustaAltra(genere, 0, "0", "0");
        b[12] = flag12;
        b[187] = rapporto;
        b.replace(698, 7, dec7("2000.00"));
        core::salvaInt16(b.data() + 1747, QUALIFICA);
        std::string altri(2048, '\0'), conguaglio(2048, '\0');
        core::salvaInt16(altri.data() + 424, 20);
        core::salvaInt16(conguaglio.data() + 166, 26);
        core::salvaInt16(conguaglio.data() + 61, static_cast<int16_t>(conteggio));
        conguaglio.replace(264, 7, dec7(importo));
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
            if (!lavoratore.empty() && r.compare(16, lavoratore.size(), lavoratore) != 0) continue;
            esito += r.substr(161, 4) + " " + std::to_string(core::caricaInt16(r.data() + 167)) +
                     " " + std::to_string(core::caricaInt16(r.data() + 165)) + " " +
                     testoDec(r, 169) + " " + testoDec(r, 176) + " " + r[488] + ";";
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
