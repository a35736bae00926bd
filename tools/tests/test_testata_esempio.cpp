// The header of each sample clerk's March 2024 payslip loads on the sample installation: the pay
// of level C3 of the metalworking contract in force in March (the minimum agreed from June 2023)
// and the contribution type of the qualification.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "payslip_engine/interfaccia/testata_busta.hpp"
#include "payslip_engine/testata/testata_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/modelli.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/decimali_salvati_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/tabelle_paghe_2024.hpp"
#include "tools/generatore/azienda.hpp"

namespace {

using namespace kal;
namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace lf = labor::files;

using kal::testing::importoSalvato;

TEST(TestataEsempio, BusteDiMarzoDeiTreImpiegati) {
    kal::testing::RadiceTemporanea radice;
    ASSERT_EQ(pds::generaModelli(env::radiceDati()), 0);
    const generatore::Azienda azienda = generatore::aziendaEsempio();
    ASSERT_EQ(generatore::creaAzienda(azienda), 0);
    ASSERT_EQ(strumenti::scriviTabellePaghe2024(), 0);
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    ASSERT_EQ(azienda.dipendenti.size(), 3u);

    for (const generatore::Dipendente& d : azienda.dipendenti) {
        SCOPED_TRACE(d.persona.cognome);
        const int numero = d.persona.numero;
        payslip::prova::Contesto ctx;
        std::string rbuste(pds::rbuste::tracciato.lunghezza, '\0');
        std::string sbuste(pds::sbuste::tracciato.lunghezza, '\0');
        ctx->recordRBuste = rbuste.data();
        ctx->datiSBuste = sbuste.data();
        {
            isam::ArchivioAperto ditte("/usr/pag/base/ditte", 'r', 'm');
            ASSERT_TRUE(ditte);
            std::string r(static_cast<std::size_t>(ditte.lunghezzaRecord()), '\0');
            ASSERT_EQ(ditte.leggiPrimo(r), 0);
            std::memcpy(ctx->recordDitta, r.data(), payslip::DIMENSIONE_RECORD);
        }
        std::snprintf(ctx->codiceDittaTesto, sizeof ctx->codiceDittaTesto, "%4d",
                      pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA));
        ASSERT_EQ(lf::fnLAVAccessoAnagraficaDipendentiW32(ctx->anagraficaDipendente, 2024, numero,
                                                          lf::MODO_LEGGI, 1),
                  0);
        ASSERT_EQ(lf::fnLAVAccessoDatiSupplementariDipendentiW32(ctx->datiSupplementariDipendente,
                                                                 2024, numero, lf::MODO_LEGGI, 1),
                  0);
        {
            isam::ArchivioAperto buste("buste", 'r', 'm');
            ASSERT_TRUE(buste);
            pds::setLettera(ctx.busta(), bu::BU_TIPO, 'B');
            pds::setIntero(ctx.busta(), bu::BU_ANNO, 2024);
            pds::setIntero(ctx.busta(), bu::BU_DIPENDENTE, numero);
            pds::setIntero(ctx.busta(), bu::BU_MESE, 3);
            pds::setLettera(ctx.busta(), bu::BU_GENERE, 'B');
            pds::setIntero(ctx.busta(), bu::BU_NUMERO, 0);
            std::string r(ctx.busta(), bu::tracciato.lunghezza);
            ASSERT_EQ(buste.leggiEsatto(r), 0);
            std::memcpy(ctx.busta(), r.data(), r.size());
        }
        ASSERT_EQ(
            lf::fnLAVAccessoAltriDatiBustaW32(ctx.busta(), ctx->altriDatiBusta, lf::MODO_LEGGI, 0),
            0);
        ASSERT_EQ(lf::fnLAVAccessoDatiNuovoConguaglioW32(ctx.busta(), ctx->datiNuovoConguaglio,
                                                         lf::MODO_LEGGI, 0),
                  0);
        std::memcpy(ctx->tipoOperazione, "IMM     ", 8);

        kal::testing::PromptScriptato prompt;
        ASSERT_EQ(payslip::fnCaricaTestataBusta(ctx.get(), ctx->altriDatiBusta, 2024,
                                                payslip::TESTATA_CAMPI_QUALIFICA),
                  0);
        EXPECT_TRUE(prompt.esaurito());
        // Level C3 from 1 June 2023 to 31 May 2024; the period from June 2024 is not yet in force.
        EXPECT_EQ(importoSalvato(ctx->testata.pagaLivello[0]), "1993.04");
        EXPECT_EQ(importoSalvato(pds::posto(ctx.busta(), bu::BU_PAGA_BASE)), "1993.04");
        EXPECT_EQ(importoSalvato(pds::posto(ctx.busta(), bu::BU_CONTINGENZA)), "0.00");
        EXPECT_EQ(pds::testo(ctx->datiNuovoConguaglio, ab::AB_TIPO_CONTRIBUZIONE), "00");
        EXPECT_EQ(pds::testo(ctx->anagraficaDipendente, pds::dip::DIP_LIVELLO_QUALIFICA), "C3  ");
        // No numeric card yet: the year-to-date figures are zero; the clerks take no part in the
        // entity "0001".
        EXPECT_EQ(ctx->testata.progressivi.mesiElaborati, 0);
        EXPECT_EQ(ctx->testata.partecipaEnte, 0);
    }
}

}  // namespace
