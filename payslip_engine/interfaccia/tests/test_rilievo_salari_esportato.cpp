// The payroll cost survey of a stored payslip asked by an outside program: only a qualification
// that takes its contributions at a rate of the payslip is surveyed, and a record that cannot be
// read is named in the caller's text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace tq = pds::tabqu;

// Qualification 5 pays its contributions the ordinary way ('A'); 6 takes them apart ('C') at the
// table's rates; 7 takes them apart with a rate of the payslip in its third further slot. Company
// 1 keeps no employee archive, so a survey that reads the master fails at once.
TEST(RilievoSalariEsportato, SoloLeQualificheConAliquotaDellaBusta) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    testing::creaArchivio("tabqu", "/usr/pag/base/tabqu");
    struct Qualifica {
        int codice;
        char contribuzione;
        int slotP;  // -1 none
    };
    for (const Qualifica& q : {Qualifica{5, 'A', 2}, Qualifica{6, 'C', -1}, Qualifica{7, 'C', 2}}) {
        pds::Record r(tq::tracciato);
        r.setTesto(tq::TQ_TIPO, "2");
        r.setIntero(tq::TQ_CODICE, q.codice);
        pds::setLettera(r.dati(), tq::TQ_TIPO_CONTRIBUZIONE, q.contribuzione);
        if (q.slotP >= 0) pds::setLettera(r.dati(), tq::TQ_FLAG_ULTERIORI, 'P', q.slotP);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabqu", r.immagine()), 0);
    }
    auto busta = [](int qualifica) {
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, 12);
        b.setIntero(bu::BU_MESE, 3);
        b.setTesto(bu::BU_GENERE, "B");
        b.setIntero(bu::BU_NUMERO, 0);
        b.setIntero(bu::BU_QUALIFICA, qualifica);
        return b;
    };
    struct Caso {
        int qualifica, atteso;
        const char* testo;
    };
    for (const Caso& c : {Caso{5, 0, ""}, Caso{6, 0, ""}, Caso{8, 0, ""},
                          Caso{7, -1,
                               "Azienda [0001] (Dip. 12 - Anno 2024 - Mese 3 - Tipo 'B' - Num. 0) "
                               ":\n   Errore in lettura archivio 'dip'"}}) {
        SCOPED_TRACE(c.qualifica);
        pds::Record b = busta(c.qualifica);
        std::vector<char> testo(256, '\0');
        EXPECT_EQ(::fnAdeguaBustaPaga_RilSalariW32(b.dati(), 1, 0, testo.data()), c.atteso);
        EXPECT_EQ(std::string(testo.data()), c.testo);
        EXPECT_EQ(::fnAdeguaBustaPaga_RilSalariW32(b.dati(), 1, 0, nullptr), c.atteso);
    }
    env::impostaCartellaCorrente("");
}

}  // namespace
}  // namespace kal::payslip
