// The employee's fixed pay items: the request filled from the employee record, the items of that
// employee's year only, in list order, and the visitor's stop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipcau.hpp"
#include "platform/labor/causali_fisse_dipendente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal;
namespace s5 = labor::svc5;

std::string voce(int anno, int dipendente, int progressivo, int causale) {
    std::string r(s5::LUNGHEZZA_CAUSALE_FISSA, '\0');
    r[0] = 'A';
    core::salvaInt16(r.data() + 1, static_cast<int16_t>(anno));
    core::salvaInt16(r.data() + 3, static_cast<int16_t>(dipendente));
    core::salvaInt16(r.data() + 5, static_cast<int16_t>(progressivo));
    core::salvaInt16(r.data() + 7, static_cast<int16_t>(causale));
    r[9] = 'T';
    return r;
}

class CausaliFisseDipendente : public ::testing::Test {
  protected:
    CausaliFisseDipendente() {
        radice.cartellaDati("/usr/pag/0003");
        kal::testing::creaArchivio("dipcau", "/usr/pag/0003/dipcau");
        // Employee 7 of 2024 with three items (stored out of order), his 2023 year, employee 8.
        for (const std::string& r :
             {voce(2024, 7, 2, 120), voce(2024, 7, 1, 110), voce(2024, 7, 3, 130),
              voce(2023, 7, 1, 900), voce(2024, 8, 1, 800)})
            kal::testing::aggiungiRecord("/usr/pag/0003/dipcau", r);
        pds::setTesto(anagrafica.data(), pds::dip::DIP_TIPO, "A");
        pds::setIntero(anagrafica.data(), pds::dip::DIP_NUMERO, 7);
        pds::setIntero(anagrafica.data(), pds::dip::DIP_ANNO, 2024);
    }

    struct Raccolta {
        std::vector<int> causali;
        int risposta = s5::VISITA_CAUSALE_PROSEGUI;
    };
    static int raccogli(char* r, void* dati) {
        auto* raccolta = static_cast<Raccolta*>(dati);
        raccolta->causali.push_back(pds::intero(r, pds::dipcau::DC_CAUSALE));
        return raccolta->risposta;
    }

    kal::testing::RadiceTemporanea radice{false};
    std::string anagrafica = std::string(2048, ' ');
};

TEST_F(CausaliFisseDipendente, LeVociDelDipendenteInOrdineDiLista) {
    s5::StrutturaArchDipCau richiesta{};
    ASSERT_EQ(s5::fnImpostaStruttura_ArchDipCauW32(&richiesta, 3, anagrafica.data()), 0);
    EXPECT_STREQ(richiesta.Cartella, "/usr/pag/0003");
    EXPECT_EQ(richiesta.Anagrafica, anagrafica.data());
    Raccolta raccolta;
    EXPECT_EQ(s5::fnLetturaArchivioDipCAU_W32(&richiesta, raccogli, &raccolta), 3);
    EXPECT_EQ(raccolta.causali, (std::vector<int>{110, 120, 130}));
}

TEST_F(CausaliFisseDipendente, FermataDipendenteSenzaVociERichiesteErrate) {
    struct Caso {
        const char* nome;
        int ditta, dipendente, risposta, esito;
        std::vector<int> causali;
    };
    const Caso casi[] = {
        {"the visitor stops", 3, 7, s5::VISITA_CAUSALE_FERMA, 1, {110}},
        {"an employee without items", 3, 9, s5::VISITA_CAUSALE_PROSEGUI, 0, {}},
        {"a company without the archive", 4, 7, s5::VISITA_CAUSALE_PROSEGUI, -1, {}},
        {"no company", 0, 7, s5::VISITA_CAUSALE_PROSEGUI, -1, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        core::salvaInt16(anagrafica.data() + 2, static_cast<int16_t>(c.dipendente));
        s5::StrutturaArchDipCau richiesta{};
        s5::fnImpostaStruttura_ArchDipCauW32(&richiesta, c.ditta, anagrafica.data());
        Raccolta raccolta;
        raccolta.risposta = c.risposta;
        EXPECT_EQ(s5::fnLetturaArchivioDipCAU_W32(&richiesta, raccogli, &raccolta), c.esito);
        EXPECT_EQ(raccolta.causali, c.causali);
    }
    EXPECT_EQ(s5::fnLetturaArchivioDipCAU_W32(nullptr, raccogli, nullptr), -1);
}

}  // namespace
