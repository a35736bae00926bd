// Whether the solidarity fund in use for a payslip is of type "11".

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/tfr_funds/fondo_solidarieta_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace bu = pds::buste;
namespace fs = pds::fonsol;

class FondoSolidarietaBusta : public ::testing::Test {
  protected:
    FondoSolidarietaBusta() {
        for (const char* c : {"/usr/pag/0001", "/usr/pag/base"})
            radice.cartellaDati(c);
        fnCambiaCartellaAzienda(1, "pag");
        kal::testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        kal::testing::creaArchivio("fonsol", "/usr/pag/base/fonsol");
        for (auto [codice, tipo] : {std::pair{10, "11"}, {20, "12"}}) {
            std::string f(2048, ' ');
            pds::setTesto(f.data(), fs::FS_TIPO, "F");
            pds::setIntero(f.data(), fs::FS_CODICE, codice);
            pds::setTesto(f.data(), fs::FS_TIPO_FONDO, tipo);
            kal::testing::aggiungiRecord("/usr/pag/base/fonsol", f);
        }
        busta.assign(2048, ' ');
        char* b = busta.data();
        pds::setTesto(b, bu::BU_TIPO, "B");
        pds::setIntero(b, bu::BU_ANNO, 2024);
        pds::setIntero(b, bu::BU_DIPENDENTE, 7);
        pds::setIntero(b, bu::BU_MESE, 3);
        pds::setTesto(b, bu::BU_GENERE, "B");
        pds::setIntero(b, bu::BU_NUMERO, 0);
        pds::setIntero(b, bu::BU_POSIZIONE_INPS, 1);
    }

    void altriDati(int codiceFondo) {
        std::string d(2048, '\0');
        pds::setIntero(d.data(), pds::abuste::AB_CODICE_FONDO, codiceFondo);
        labor::files::fnLAVAccessoAltriDatiBustaW32(busta.data(), d.data(),
                                                    labor::files::MODO_SCRIVI, 0);
    }

    kal::testing::RadiceTemporanea radice;
    std::string busta;
};

TEST_F(FondoSolidarietaBusta, TipoDelFondoInUso) {
    struct Caso {
        const char* nome;
        int fondoAzienda;
        int fondoBusta;     // -1: no other data
        int esito, tipo11;  // tipo11 -1: left untouched
    };
    const Caso casi[] = {
        {"fondo dell'azienda di tipo 11", 10, -1, 1, 1},
        {"fondo dell'azienda di altro tipo", 20, 0, 1, 0},
        {"il fondo della busta prevale", 10, 20, 1, 0},
        {"fondo della busta di tipo 11", 20, 10, 1, 1},
        {"fondo della busta mancante", 20, 30, 1, -1},
        {"azienda senza fondo", 0, 10, 0, -1},
        {"fondo dell'azienda mancante", 30, 10, 0, -1},
    };
    for (const Caso& c : casi) {
        kal::testing::creaArchivio("abuste", "/usr/pag/0001/abuste");
        if (c.fondoBusta >= 0) altriDati(c.fondoBusta);
        std::string ditta(2048, ' ');
        pds::setIntero(ditta.data(), pds::ditte::DT_DITTA, 1);
        pds::setIntero(ditta.data(), pds::ditte::DT_CAMPO_FONDO, c.fondoAzienda);
        int tipo11 = -1;
        EXPECT_EQ(fnFondoSolidarietaBusta(ditta.data(), busta.data(), &tipo11), c.esito) << c.nome;
        EXPECT_EQ(tipo11, c.tipo11) << c.nome;
    }
}

}  // namespace
}  // namespace kal::filing
