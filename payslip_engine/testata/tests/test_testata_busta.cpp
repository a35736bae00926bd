// The companions of the header load: an employee returning from leave inside the period, the
// master reloaded for the payslip's year (and left alone when it cannot be read), and the key of
// a new batch payslip.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "payslip_engine/testata/testata_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/date_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;

TEST(TestataBusta, RientroDaAspettativaNelPeriodo) {
    struct Caso {
        char posizione;
        int dal, al;  // leave period in March (0: not set)
        int atteso;
    };
    const Caso casi[] = {
        {'2', 1, 10, 1},   // leave ends inside the month: computed in force
        {'4', 5, 31, 1},
        {'2', 1, 31, 0},   // the whole period is leave
        {'2', 0, 10, 0},   // no leave period
        {'1', 1, 10, 0},   // in force already
    };
    for (const Caso& c : casi) {
        prova::Contesto ctx;
        pds::setLettera(ctx->anagraficaDipendente, dip::DIP_CLASSE_LAVORATORE, c.posizione);
        pds::setData(ctx.busta(), bu::BU_PERIODO_INIZIO, testing::giorno(2024, 3, 1));
        pds::setData(ctx.busta(), bu::BU_PERIODO_FINE, testing::giorno(2024, 3, 31));
        pds::setData(ctx.busta(), bu::BU_DATA_EVENTO,
                     c.dal > 0 ? testing::giorno(2024, 3, c.dal) : 0);
        pds::setData(ctx.busta(), bu::BU_DATA_EVENTO_2, testing::giorno(2024, 3, c.al));
        pds::setLettera(ctx.busta(), bu::BU_STATO_RAPPORTO, c.posizione);
        EXPECT_EQ(fnPeriodoBustaGiaImpostato(ctx.get(), 0), c.atteso) << c.posizione << c.dal;
        const char attesa = c.atteso == 1 ? '1' : c.posizione;
        EXPECT_EQ(pds::lettera(ctx->anagraficaDipendente, dip::DIP_CLASSE_LAVORATORE), attesa);
        EXPECT_EQ(pds::lettera(ctx.busta(), bu::BU_STATO_RAPPORTO), attesa);
        if (c.atteso == 1) {
            EXPECT_EQ(pds::lettera(ctx->anagraficaDipendente, dip::DIP_POSIZIONE_SALVATA),
                      c.posizione);
            // The position kept aside answers the same question with selector 1.
            EXPECT_EQ(fnPeriodoBustaGiaImpostato(ctx.get(), 1), 1);
        }
    }
}

TEST(TestataBusta, AnagraficaRicaricataPerLAnnoDellaBusta) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    // The master of employee 12 for 2024 alone.
    char master[DIMENSIONE_RECORD] = {};
    pds::setLettera(master, dip::DIP_CATEGORIA_LAVORATORE, 'S');
    pds::setTesto(master, dip::DIP_COGNOME, "BIANCHI");
    ASSERT_EQ(labor::files::fnLAVAccessoAnagraficaDipendentiW32(master, 2024, 12, 3, 0), 0);

    prova::Contesto ctx;
    pds::setIntero(ctx.busta(), bu::BU_ANNO, 2024);
    pds::setIntero(ctx->anagraficaDipendente, dip::DIP_NUMERO, 12);
    EXPECT_EQ(fnRicaricaAnagraficaDipendente(ctx.get()), 0);
    EXPECT_EQ(pds::testo(ctx->anagraficaDipendente, dip::DIP_COGNOME).substr(0, 7), "BIANCHI");
    EXPECT_EQ(pds::lettera(ctx.busta(), bu::BU_CATEGORIA_LAVORATORE), 'S');

    // An employee the archive does not hold, and the right employee in a year it does not hold:
    // the context stays as it was.
    for (const auto& [anno, dipendente] : {std::pair{2024, 13}, std::pair{2023, 12}}) {
        pds::setIntero(ctx.busta(), bu::BU_ANNO, anno);
        pds::setIntero(ctx->anagraficaDipendente, dip::DIP_NUMERO, dipendente);
        const std::string prima(ctx->anagraficaDipendente, DIMENSIONE_RECORD);
        EXPECT_EQ(fnRicaricaAnagraficaDipendente(ctx.get()), 1);
        EXPECT_EQ(std::string(ctx->anagraficaDipendente, DIMENSIONE_RECORD), prima);
    }
    env::impostaCartellaCorrente("");
}

TEST(TestataBusta, ChiaveDellaNuovaBustaDallaRichiesta) {
    prova::Contesto ctx;
    DatiBustaContesto& d = ctx->datiBusta;
    d.anno = 2024;
    d.mese = 6;
    d.centroCosto = 3;
    d.sottoCentroCosto = 4;
    d.tipoBusta = 'A';
    d.letteraOpzione = 'Q';
    std::memcpy(d.testo13, "Quattordicesima     ", 20);
    core::salvaInt32(d.data33, core::numeroGiorno(2024, 6, 30));
    ctx->segnoConguaglioFiscale = ' ';
    pds::setIntero(ctx.busta(), bu::BU_NUMERO, 3);
    sbImpostaChiaveNuovaBusta(ctx.get());
    const char* b = ctx.busta();
    EXPECT_EQ(pds::lettera(b, bu::BU_TIPO), 'B');
    EXPECT_EQ(pds::intero(b, bu::BU_MESE), 6);
    EXPECT_EQ(pds::intero(b, bu::BU_SOTTOCENTRO_COSTO), 4);
    EXPECT_EQ(pds::lettera(b, bu::BU_GENERE), 'A');
    EXPECT_EQ(pds::lettera(b, bu::BU_SOTTOGENERE), 'Q');
    EXPECT_EQ(pds::testo(b, bu::BU_DESCRIZIONE), "Quattordicesima     ");
    EXPECT_EQ(pds::data(b, bu::BU_DATA), core::numeroGiorno(2024, 6, 30));
    EXPECT_EQ(pds::intero(b, bu::BU_NUMERO), 0);
}

}  // namespace
}  // namespace kal::payslip
