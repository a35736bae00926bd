// The parental-leave restitution items of a payslip from its busres30 records: 300.00 over 10
// days of the first amount and 45.60 of the second give two withholding rows of 10 days each,
// at 30.00 and 4.56 a day; a payslip without records keeps no restitution row.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "payslip_engine/causali/restituzione_congedo_parentale.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/busres30.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/labor/archivi_lavoro_busta.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace br = pds::busres30;
namespace bu = pds::buste;
namespace f = pds::riga_causale_busta;

// A busres30 record of the March 2024 base payslip of employee 7.
std::string restituzione(int progressivo, const char* giorni, const char* m047, const char* l328) {
    pds::Record r(br::tracciato);
    pds::setLettera(r.dati(), br::BR_TIPO, 'B');
    pds::setIntero(r.dati(), br::BR_ANNO, 2024);
    pds::setIntero(r.dati(), br::BR_DIPENDENTE, 7);
    pds::setIntero(r.dati(), br::BR_MESE, 3);
    pds::setLettera(r.dati(), br::BR_GENERE, 'B');
    pds::setIntero(r.dati(), br::BR_NUMERO, 0);
    pds::setIntero(r.dati(), br::BR_PROGRESSIVO, progressivo);
    pds::setDec(r.dati(), br::BR_GIORNI, testing::dec(giorni));
    pds::setDec(r.dati(), br::BR_IMPORTO_M047, testing::dec(m047));
    pds::setDec(r.dati(), br::BR_IMPORTO_L328, testing::dec(l328));
    return r.immagine();
}

TEST(RestituzioneCongedoParentale, VociDaiRecordDellaBusta) {
    testing::RadiceTemporanea radice;
    const char* tmp = std::getenv("TMPDIR");
    const std::string tmpPrima = tmp != nullptr ? tmp : "";
    std::string temp = radice.cartella() + "/temp";
    std::filesystem::create_directories(temp);
    setenv("TMPDIR", temp.c_str(), 1);
    // The engine keeps its TEMP work archives in a folder of the process inside TMPDIR.
    temp = labor::fnCartellaTemporaneaLavoro();
    temp.pop_back();
    testing::creaArchivio("busres30", temp + "/busres30");
    prova::scriviDefinizioni({prova::definizione(1, "PAGBAS"),
                              prova::definizione(CAUSALE_RESTITUZIONE_M047, "RESTIT", '-', 'M'),
                              prova::definizione(CAUSALE_RESTITUZIONE_L328, "RESTIT", '-', 'M')},
                             {});
    ASSERT_EQ(testing::aggiungiRecord(temp + "/busres30", restituzione(1, "6", "180.00", "27.36")),
              0);
    ASSERT_EQ(testing::aggiungiRecord(temp + "/busres30", restituzione(2, "4", "120.00", "18.24")),
              0);
    struct Caso {
        const char* nome;
        int dipendente;
        const char* importoM047;  // nullptr: no row
        const char* importoL328;
    };
    const Caso casi[] = {
        {"con i record", 7, "-300.00", "-45.60"},
        {"senza record", 8, nullptr, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        prova::Contesto ctx;
        prova::riga(ctx.get(), 0, 'T', 1, "PAGBAS");
        char* b = ctx.busta();
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b, bu::BU_ANNO, 2024);
        pds::setIntero(b, bu::BU_DIPENDENTE, c.dipendente);
        pds::setIntero(b, bu::BU_MESE, 3);
        pds::setLettera(b, bu::BU_GENERE, 'B');
        pds::setIntero(b, bu::BU_NUMERO, 0);
        // An earlier restitution row, locked, is set again.
        prova::riga(ctx.get(), 1, 'C', CAUSALE_RESTITUZIONE_M047, "RESTIT");
        pds::setLettera(riga(ctx.get(), 1), f::RCB_BLOCCATA, 1);
        pds::setDec(riga(ctx.get(), 1), f::RCB_IMPORTO, testing::dec("-99.00"));
        sbRestituzioneCongedoParentale(ctx.get(), ctx->recordDitta, b);
        for (auto [codice, atteso, unitario] :
             {std::tuple{CAUSALE_RESTITUZIONE_M047, c.importoM047, "30.00"},
              std::tuple{CAUSALE_RESTITUZIONE_L328, c.importoL328, "4.56"}}) {
            int n = 0;
            while (n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx.get(), n) != 0 &&
                   codiceRiga(ctx.get(), n) != codice)
                ++n;
            const bool trovata =
                n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx.get(), n) == codice;
            if (atteso == nullptr && codice == CAUSALE_RESTITUZIONE_M047) {
                // Nothing to return: the locked row stays as it was.
                ASSERT_TRUE(trovata);
                EXPECT_EQ(testing::importo(riga(ctx.get(), n), f::RCB_IMPORTO), "-99.00");
                continue;
            }
            ASSERT_EQ(trovata, atteso != nullptr) << codice;
            if (!trovata) continue;
            const char* r = riga(ctx.get(), n);
            EXPECT_EQ(testing::importo(r, f::RCB_ORE), "10.00") << codice;
            EXPECT_EQ(testing::importo(r, f::RCB_IMPORTO_UNITARIO), unitario) << codice;
            EXPECT_EQ(testing::importo(r, f::RCB_IMPORTO), atteso) << codice;
        }
    }
    if (tmpPrima.empty())
        unsetenv("TMPDIR");
    else
        setenv("TMPDIR", tmpPrima.c_str(), 1);
}

}  // namespace
}  // namespace kal::payslip
