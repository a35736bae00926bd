// The amounts of the wage-cost survey's elements worked out from a payslip and its pay items
// built by field name, and the small visitors of the fixed-term contract scans.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/rilievo_aiuti.hpp"
#include "payslip_engine/contributi/rilievo_costi.hpp"
#include "payslip_engine/contributi/rilievo_elementi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/diptpdet.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

using core::Dec;
using testing::dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;

VoceRilievo voce(const char* personalizzazione, const char* importo, char classe = '0',
                 char segno = '+', const char* dm10 = "    ") {
    VoceRilievo v;
    std::memset(v.personalizzazione, ' ', 6);
    std::memcpy(v.personalizzazione, personalizzazione, std::strlen(personalizzazione));
    v.codice = 100;
    v.importo = dec(importo);
    v.classe = classe;
    v.segno = segno;
    std::memcpy(v.dm10, dm10, 4);
    return v;
}

struct Busta {
    pds::Record busta{bu::tracciato};
    std::vector<char> altri = std::vector<char>(2048, '\0');
    const int valuta = valoriModulo().flagValuta;
    Busta() {
        valoriModulo().flagValuta = 1;  // amounts in euro
        busta.setTesto(bu::BU_GENERE, "B");
        busta.setIntero(bu::BU_ANNO, 2024);
        busta.setIntero(bu::BU_MESE, 3);
        busta.setDec(bu::BU_TOTALE_LORDO, dec("2150"));
        busta.setDec(bu::BU_PAGA_ORARIA, dec("12.42775"));
        busta.setDec(bu::BU_PAGA_GIORNALIERA, dec("82.69"));
    }
    ~Busta() { valoriModulo().flagValuta = valuta; }
    Busta(const Busta&) = delete;
    Busta& operator=(const Busta&) = delete;
    RecordRilievo record() {
        RecordRilievo r;
        r.busta = busta.dati();
        r.altriDati = altri.data();
        r.modo = 1;
        return r;
    }
};

// Element 1 is the gross less what other elements cover: absence items, the additional pays
// and the listed statutory items; a RECCI recovery adds back its amount; a building-fund
// worker's 13th pay (915) is his fund's.
TEST(RilievoElementi, RetribuzioneNonCopertaDaAltriElementi) {
    struct Caso {
        const char* nome;
        VoceRilievo voce;
        bool cassaEdile;
        const char* atteso;
    } casi[] = {
        {"tredicesima", voce("TREDI1", "179.17"), false, "1970.83"},
        {"voce comune", voce("SUPERM", "150"), false, "2150.00"},
        {"assenza di classe 3", voce("", "82.69", '3'), false, "2067.31"},
        {"recupero RECCI", voce("RECCI1", "-50"), false, "2200.00"},
        {"REINML E775 in trattenuta", voce("REINML", "40", '0', '-', "E775"), false, "2110.00"},
        {"REINML E775 in aggiunta", voce("REINML", "40", '0', '+', "E775"), false, "2150.00"},
        {"Cassa Edile", voce("SUPERM", "150"), true, "1950.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Busta b;
        if (c.cassaEdile) {
            b.busta.setIntero(bu::BU_CODICE_CASSA_EDILE, 4);
            b.busta.setDec(bu::BU_GRATIFICA_FERIE_CE, dec("200"));
        }
        VociRilievo voci;
        voci.voci = {c.voce};
        voci.lette = true;
        voci.primaNonLetta = 1;
        Dec quirco;
        EXPECT_EQ(sbImportoRetribuzioneRilSalari(b.record(), voci, &quirco).testo(2), c.atteso);
    }
}

// The accrual of the 13th pay: the month's accrual amount for a monthly employee whose payslip
// Element 8, the building fund: the company's contribution of the payslip (943), or of the other
// data (2033) when the fund's table lets the payment be chosen; from 2019 the arrears items
// ARROCC/ARRPRE join it, the health-fund item SANICE only with that option (the new calculation
// of a 2024 payslip), and both make the fund-item part.
TEST(RilievoElementi, ContributoCassaEdile) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    struct Caso {
        const char* nome;
        int anno;
        bool opzioneVersamento;
        const char* atteso;
        const char* fondi;
    } casi[] = {
        // 310.50 + ARROCC 12.00; fund part SANICE 25.00 + 12.00.
        {"senza opzione", 2024, false, "322.50", "37.00"},
        // 280.00 + SANICE 25.00 + ARROCC 12.00.
        {"con opzione di versamento", 2024, true, "317.00", "37.00"},
        {"prima del 2019", 2018, false, "310.50", "0.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("tabcae", "/usr/pag/base/tabcae");
        pds::Record t(pds::tabcae::tracciato);
        t.setTesto(pds::tabcae::TCE_TIPO, "2");
        t.setIntero(pds::tabcae::TCE_CODICE, 4);
        if (c.opzioneVersamento) t.dati()[labor::svc5::getSpzVersamentiTabCE_W32(0, 31)] = '1';
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcae", t.immagine()), 0);
        Busta b;
        b.busta.setIntero(bu::BU_ANNO, c.anno);
        b.busta.setIntero(bu::BU_CODICE_CASSA_EDILE, 4);
        b.busta.setDec(bu::BU_RITENUTE_CE_AZIENDA, dec("310.50"));
        pds::setDec(b.altri.data(), ab::AB_CE_AZIENDA, dec("280"));
        pds::Record anagrafica(pds::dip::tracciato);
        RecordRilievo r = b.record();
        r.anagrafica = anagrafica.dati();
        VociRilievo voci;
        voci.voci = {voce("SANICE", "25"), voce("ARROCC", "12"), voce("SUPERM", "150")};
        voci.lette = true;
        voci.primaNonLetta = 3;
        Dec fondi;
        EXPECT_EQ(sbCalcolaContrCassaEdile_RilSalari(r, voci, &fondi).testo(2), c.atteso);
        EXPECT_EQ(fondi.testo(2), c.fondi);
    }
    env::impostaCartellaCorrente("");
}

// The first stage keeps the elements of older rules to the years they stood: the compensatory
// rest at the contract's percentages (3) and the sector entities' amounts (5) on a payslip of
// 2007, not on one of 2015; the amount kept as element 46 in the R data survives every new run.
TEST(RilievoElementi, PrimoStadioPerAnnoEdElemento46) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    namespace tc = pds::tabco;
    namespace rb = pds::rbuste;
    testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    pds::Record contratto(tc::tracciato);
    contratto.setTesto(tc::TC_TIPO, "1");
    contratto.setIntero(tc::TC_CONTRATTO_NUMERO, 7);
    pds::setDec(contratto.dati(), tc::TC_PERCENTUALE_RIPOSI_2, dec("50"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", contratto.immagine()), 0);
    for (const int anno : {2007, 2015}) {
        SCOPED_TRACE(anno);
        Busta b;
        b.busta.setIntero(bu::BU_ANNO, anno);
        b.busta.setIntero(bu::BU_CONTRATTO_NUMERO, 7);
        b.busta.setDec(bu::BU_PAGA_ORARIA, dec("10"));
        b.busta.setDec(bu::BU_GG_ORE_RETRIBUITE, dec("26"));
        pds::setDec(b.altri.data(), ab::AB_ALIQUOTA_AGEALI_2, dec("1.50"));
        std::vector<char> rbuste(4096, '\0'), sbuste(4096, '\0'), conguaglio(4096, '\0');
        pds::setIntero(rbuste.data(), rb::RB_CODICE_ELEMENTO, 46, 0);
        pds::setDec(rbuste.data(), rb::RB_IMPORTO_ELEMENTO, dec("120"), 0);
        pds::Record anagrafica(pds::dip::tracciato);
        RecordRilievo r = b.record();
        r.anagrafica = anagrafica.dati();
        r.rbuste = rbuste.data();
        r.sbuste = sbuste.data();
        r.nuovoConguaglio = conguaglio.data();
        VociRilievo voci;
        voci.voci = {voce("AGORI2", "0")};
        voci.voci[0].quantita = dec("4");
        voci.lette = true;
        voci.primaNonLetta = 1;
        for (int giro = 0; giro < 2; ++giro) {
            Dec base;
            ASSERT_EQ(sbRilSalariElementiBusta(r, voci, &base), 0);
            std::string elementi;
            int precedente = 0;
            for (int i = 0; i < 22; ++i) {
                const int codice = pds::intero(rbuste.data(), rb::RB_CODICE_ELEMENTO, i);
                if (codice == 0) break;
                EXPECT_GT(codice, precedente);
                precedente = codice;
                if (codice == 3 || codice == 5 || codice == 46)
                    elementi += std::to_string(codice) + "=" +
                                pds::dec(rbuste.data(), rb::RB_IMPORTO_ELEMENTO, i).testo(2) + " ";
            }
            // 4 hours x 10.00 x 50 % = 20.00; 1.50 a day x 26 days = 39.00.
            EXPECT_EQ(elementi, anno == 2007 ? "3=20.00 5=39.00 46=120.00 " : "46=120.00 ")
                << "giro " << giro;
        }
    }
    env::impostaCartellaCorrente("");
}

// quantity is at most 14, none above; an hourly one accrues the quantities not yet paid.
TEST(RilievoElementi, RateoTredicesima) {
    struct Caso {
        const char* quantitaBusta;
        char tipo;
        const char* atteso;
    } casi[] = {
        {"0", 'M', "179.17"}, {"14", 'M', "179.17"}, {"15", 'M', "0.00"}, {"12", 'H', "12.43"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.quantitaBusta);
        Busta b;
        b.busta.setDec(bu::BU_TRATTENUTA_TREDICESIMA, dec(c.quantitaBusta));
        pds::setDec(b.altri.data(), ab::AB_IMPORTI_FSTA, dec("179.17"), 0);
        pds::setDec(b.altri.data(), ab::AB_IMPORTI_CONTATI, dec("24"), 0);
        pds::setLettera(b.altri.data(), ab::AB_TIPO_TREDICESIMA, c.tipo);
        EXPECT_EQ(sbRateoTredicesimaRilSalari(b.record()).testo(2), c.atteso);
    }
    Busta aggiuntiva;
    aggiuntiva.busta.setTesto(bu::BU_GENERE, "A");
    pds::setDec(aggiuntiva.altri.data(), ab::AB_IMPORTI_FSTA, dec("179.17"), 0);
    EXPECT_TRUE(sbRateoTredicesimaRilSalari(aggiuntiva.record()).zero());
}

TEST(RilievoElementi, CodiciDegliElementi) {
    for (auto [elemento, contributi] : {std::pair{9, 10},
                                        {11, 12},
                                        {13, 14},
                                        {15, 16},
                                        {17, 18},
                                        {19, 20},
                                        {21, 22},
                                        {60, 61},
                                        {69, 70},
                                        {1, 0},
                                        {2, 0},
                                        {47, 0}})
        EXPECT_EQ(fnCodiceContributiElementoRilSalari(elemento), contributi) << elemento;
    for (int c : {23, 45, 51, 57, 62, 68})
        EXPECT_EQ(fnIsElementoRateoRilSalari(c), 1) << c;
    for (int c : {22, 46, 50, 58, 61, 69})
        EXPECT_EQ(fnIsElementoRateoRilSalari(c), 0) << c;
}

// The renewal counter starts with the first renewal from 14 July 2018; a contract whose dates
// hold the payslip's period end covers the payslip.
TEST(RilievoElementi, RinnoviDelContrattoATermine) {
    namespace td = pds::diptpdet;
    struct Caso {
        int giornoInizio;
        int contatore;
        int trovato;
    } casi[] = {{13, 0, 0}, {14, 2, 1}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.giornoInizio);
        pds::Record busta(bu::tracciato);
        busta.setData(bu::BU_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 1));
        busta.setData(bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
        pds::Record contratto(td::tracciato);
        contratto.setTesto(td::TD_LETTERA, "R");
        contratto.setIntero(td::TD_NUMERO, 2);
        contratto.setData(td::TD_DATA_INIZIO, core::numeroGiorno(2018, 7, c.giornoInizio));
        contratto.setData(td::TD_DATA_FINE, core::numeroGiorno(2024, 3, 31));
        contratto.setDec(td::TD_ALIQUOTA, dec("0.5"));
        RinnovoContratto blocco;
        blocco.busta = busta.dati();
        EXPECT_EQ(fnRinnovoContrattoTempoDeterminato(contratto.dati(), &blocco), 1);
        EXPECT_EQ(blocco.contatore, c.contatore);
        EXPECT_EQ(blocco.trovato, c.trovato);
    }
}

TEST(RilievoElementi, BustaConLaStessaDataDiAssunzione) {
    pds::Record busta(bu::tracciato);
    busta.setTesto(bu::BU_GENERE, "B");
    busta.setData(bu::BU_DATA_ASSUNZIONE, core::numeroGiorno(2023, 9, 1));
    BustaStessoValore cerca;
    cerca.data = core::numeroGiorno(2023, 9, 1);
    EXPECT_EQ(fnTrovaBustaStessoValore(busta.dati(), &cerca), 2);
    EXPECT_EQ(cerca.trovata, 1);
    busta.setTesto(bu::BU_CATEGORIA, "I");
    EXPECT_EQ(fnTrovaBustaStessoValore(busta.dati(), &cerca), 3);
    EXPECT_EQ(cerca.trovata, 0);
}

}  // namespace
}  // namespace kal::payslip
