// The items of the withholdings suspended for a collaborator (a calamity's suspension of IRPEF,
// surtaxes and contributions): while the master's suspension lasts, the month's IRPEF, surtax
// instalments and contributions go back to the net through '+' items, which the recovery plans
// of later months withhold again.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "collab_payslip/causali/rate_addizionali_sub.hpp"
#include "collab_payslip/causali/tests/preparazione_prova.hpp"
#include "collab_payslip/causali/voci_sospese_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/contesto/tests/tabelle_prova_sub.hpp"
#include "collab_payslip/imposta/netto_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::collab {
namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace sa = pds::sub_abuste;
namespace rcb = pds::riga_causale_busta;
using pds::host_busta::leggiParola;
using testing::dec;

constexpr int COMUNALE = 301, REGIONALE = 302, IRPSOS = 311, IRPSOS_ALTERNATIVA = 312, REGSOS = 313,
              COMSOS = 314, COMSOS_RECUPERO = 315;

class VociSospese : public prova::PreparazioneVoci {
  protected:
    void SetUp() override {
        prova::PreparazioneVoci::SetUp();
        prompt_.tolleraDiagnostiche();
        prova::definizioneVoceNetto(COMUNALE, "ADDIZIONALE COMUNALE", "COMUN", "-");
        prova::definizioneVoceNetto(REGIONALE, "ADDIZIONALE REGIONALE", "REGION", "-");
        prova::definizioneVoceNetto(IRPSOS, "IRPEF SOSPESA", "IRPSOS", "+");
        prova::definizioneVoce(IRPSOS_ALTERNATIVA, "IRPEF SOSPESA SISMA", "IRPSOS", "+", "3", "0",
                               "0");
        prova::definizioneVoceNetto(REGSOS, "ADD. REGIONALE SOSPESA", "REGSOS", "+");
        prova::definizioneVoceNetto(COMSOS, "ADD. COMUNALE SOSPESA", "COMSOS", "+");
        prova::definizioneVoceNetto(COMSOS_RECUPERO, "RECUPERO ADD. COMUNALE SOSP.", "COMSOS", "-");
        char* b = ctx_->busta;
        pds::setTesto(b, sb::SB_TIPO, "B");
        pds::setIntero(b, sb::SB_ANNO, 2024);
        pds::setIntero(b, sb::SB_COLLABORATORE, 3);
        pds::setIntero(b, sb::SB_MESE, 3);
        pds::setTesto(b, sb::SB_GENERE, "B");
        ctx_->altriDati = altri_.data();
        // IRPEF and surtaxes suspended up to June 2024.
        pds::setTesto(ctx_->anagrafica, sd::SD_IRPEF_SOSPESA, "S");
        pds::setData(ctx_->anagrafica, sd::SD_FINE_SOSPENSIONE, core::numeroGiorno(2024, 6, 30));
    }
    // Row n from the definition of `codice`, with the unit amount and the amount (negated for a
    // '-' item).
    void riga(int n, int codice, const char* unitario, bool fissato = false) {
        std::vector<char> d(LUNGHEZZA_RECORD, '\0');
        ASSERT_TRUE(fnLeggiCausaleCodiceSub(codice, d.data()));
        sbIntestaRigaCausaleSub(ctx_.get(), n, d.data());
        char* r = ctx_->righe[n];
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, dec(unitario));
        pds::setDec(r, rcb::RCB_IMPORTO,
                    pds::lettera(r, rcb::RCB_SEGNO) == '-' ? -dec(unitario) : dec(unitario));
        *pds::posto(r, rcb::RCB_BLOCCATA) = fissato ? 1 : 0;
    }
    // The rows in use, "code unit amount" each.
    std::string righe() const {
        std::string s;
        for (int k = 0; k < NUMERO_RIGHE && leggiParola(ctx_->righe[k], rcb::RCB_CODICE) > 0; ++k)
            s += std::to_string(leggiParola(ctx_->righe[k], rcb::RCB_CODICE)) + " " +
                 pds::dec(ctx_->righe[k], rcb::RCB_IMPORTO_UNITARIO).testo(2) + ";";
        return s;
    }

    std::string altri_ = std::string(LUNGHEZZA_RECORD, '\0');
};

// March 2024 of a collaborator whose IRPEF and surtaxes are suspended: the table holds the
// month's instalments of the municipal (30.00) and regional (50.00) balances. The suspended items
// follow them: IRPSOS the net IRPEF (548.76) and the tax of the items at their own rate (100.00,
// not on an adjustment payslip); REGSOS the regional instalment, the regional balance the
// payslip withholds (20.00) and the other data's regional residue when positive (-5.00 is not);
// COMSOS the municipal instalment and the other data's municipal residue (10.00).
TEST_F(VociSospese, TotaliDelleRitenuteSospeseDelMese) {
    struct Caso {
        char conguaglio;
        const char* attese;
    } casi[] = {
        {' ', "301 30.00;302 50.00;311 648.76;313 70.00;314 40.00;"},
        {'C', "301 30.00;302 50.00;311 548.76;313 70.00;314 40.00;"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.conguaglio);
        for (int k = 0; k < NUMERO_RIGHE; ++k)
            fnEliminaRigaCausaleSub(ctx_.get(), k);
        riga(0, COMUNALE, "30");
        riga(1, REGIONALE, "50");
        char* b = ctx_->busta;
        pds::setLettera(b, sb::SB_CONGUAGLIO, c.conguaglio);
        pds::setDec(b, sb::SB_IRPEF_NETTA, dec("548.76"));
        pds::setDec(b, sb::SB_IMPOSTA_ALIQUOTA_PROPRIA, dec("100"));
        pds::setDec(b, sb::SB_SALDO_REGIONALE_TRATTENUTO, dec("20"));
        pds::setDec(altri_.data(), sa::SA_DIFFERITO_REGIONALE_RESIDUA, dec("-5"));
        pds::setDec(altri_.data(), sa::SA_DIFFERITO_COMUNALE_RESIDUA, dec("10"));
        EXPECT_EQ(sbTotaliCausaliSospeseSub(ctx_.get()), 0);
        EXPECT_EQ(righe(), c.attese);
        // A second pass (the sequence's, after the rounding) changes nothing.
        EXPECT_EQ(sbTotaliCausaliSospeseSub(ctx_.get()), 0);
        EXPECT_EQ(righe(), c.attese);
    }
}

// The contributions suspended by the INPS position and the other withholdings suspended (the
// entertainment fund's): "INPSOS" the month's INPS withholding, by its alternative definition
// with the master's 'X' at 2040; "ALTSOS" the fund's pension and additional IVS shares less the
// relief taken off them, 275.70 + 41.84 - 2.755 = 314.785 -> 314.79. IRPEF is not suspended: no
// IRPSOS.
TEST_F(VociSospese, ContributiEAltreRitenuteSospese) {
    prova::definizioneVoceNetto(321, "CONTRIBUTI INPS SOSPESI", "INPSOS", "+");
    prova::definizioneVoce(322, "CONTRIBUTI INPS SOSPESI SISMA", "INPSOS", "+", "3", "0", "0");
    prova::definizioneVoce(323, "ALTRE RITENUTE SOSPESE SISMA", "ALTSOS", "+", "3", "0", "0");
    char* a = ctx_->anagrafica;
    pds::setTesto(a, sd::SD_IRPEF_SOSPESA, "N");
    pds::setTesto(a, sd::SD_SOSPENSIONE_DA_POSIZIONE, "S");
    pds::setTesto(a, sd::SD_ALTRE_RITENUTE_SOSPESE, "S");
    pds::setTesto(a, sd::SD_SOSPESE_CONTRIBUTI_ALTERNATIVE, "X");
    pds::setDec(ctx_->busta, sb::SB_IRPEF_NETTA, dec("548.76"));
    pds::setDec(ctx_->busta, sb::SB_RITENUTE_INPS, dec("337.20"));
    pds::setDec(altri_.data(), sa::SA_PRIMO_IMPORTO_FASCIA, dec("275.70"), sa::PARTE_ENPALS_IVS);
    pds::setDec(altri_.data(), sa::SA_PRIMO_IMPORTO_FASCIA, dec("41.84"),
                sa::PARTE_ENPALS_AGGIUNTIVO);
    pds::setDec(altri_.data(), sa::SA_AGEVOLAZIONE_COLLABORATORE, dec("2.755"));
    EXPECT_EQ(sbTotaliCausaliSospeseSub(ctx_.get()), 0);
    EXPECT_EQ(righe(), "322 337.20;323 314.79;");
}

// The suspended item by the master and the month: its alternative definition with the master's
// 'X'; nothing once the suspension's month is past, or without its end date; a row whose amount
// was entered by hand keeps it, one that was not takes the month's; a zero amount removes the
// suspended row and keeps the recovery ('-') of an earlier suspension.
TEST_F(VociSospese, VoceSospesaPerAnagraficaEMese) {
    struct Caso {
        const char* nome;
        int anno, mese, giorno;  // end of the suspension (0: none)
        char scelta;
        const char* importo;
        int rigaEsistente;  // 0: none
        bool fissata;
        const char* attese;
    } casi[] = {
        {"sospesa", 2024, 6, 30, ' ', "548.76", 0, false, "311 548.76;"},
        {"definizione alternativa", 2024, 6, 30, 'X', "548.76", 0, false, "312 548.76;"},
        {"fino al mese della busta", 2024, 3, 1, ' ', "548.76", 0, false, "311 548.76;"},
        {"l'anno dopo", 2025, 1, 31, ' ', "548.76", 0, false, "311 548.76;"},
        {"finita a febbraio", 2024, 2, 29, ' ', "548.76", 0, false, ""},
        {"finita l'anno prima", 2023, 12, 31, ' ', "548.76", 0, false, ""},
        {"senza data di fine", 0, 0, 0, ' ', "548.76", 0, false, ""},
        {"riga gia' presente", 2024, 6, 30, ' ', "548.76", IRPSOS, false, "311 548.76;"},
        {"riga fissata a mano", 2024, 6, 30, ' ', "548.76", IRPSOS, true, "311 400.00;"},
        {"importo zero", 2024, 6, 30, ' ', "0", IRPSOS, false, ""},
        {"importo negativo", 2024, 6, 30, ' ', "-10", IRPSOS, false, "311 400.00;"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (int k = 0; k < NUMERO_RIGHE; ++k)
            fnEliminaRigaCausaleSub(ctx_.get(), k);
        int contatore = 0;
        if (c.rigaEsistente != 0) riga(contatore++, c.rigaEsistente, "400", c.fissata);
        pds::setData(ctx_->anagrafica, sd::SD_FINE_SOSPENSIONE,
                     c.anno == 0 ? 0 : core::numeroGiorno(c.anno, c.mese, c.giorno));
        pds::setLettera(ctx_->anagrafica, sd::SD_SOSPESE_IMPOSTE_ALTERNATIVE, c.scelta);
        fnInserisciCausaleSospesaSub(ctx_.get(), "IRPSOS", dec(c.importo), contatore,
                                     sd::SD_SOSPESE_IMPOSTE_ALTERNATIVE);
        EXPECT_EQ(righe(), c.attese);
    }
    // The municipal item at zero goes; the recovery of last year's suspension stays.
    for (int k = 0; k < NUMERO_RIGHE; ++k)
        fnEliminaRigaCausaleSub(ctx_.get(), k);
    riga(0, COMSOS, "30");
    riga(1, COMSOS_RECUPERO, "25", true);
    int contatore = 2;
    fnInserisciCausaleSospesaSub(ctx_.get(), "COMSOS", Dec{}, contatore,
                                 sd::SD_SOSPESE_IMPOSTE_ALTERNATIVE);
    EXPECT_EQ(righe(), "315 25.00;");
}

// The preparation's municipal instalment of 50.00 (the 2023 balance from March in nine
// instalments) also sets the suspended municipal item to 50.00, right after it, when the
// collaborator's IRPEF and surtaxes are suspended; without the suspension only the instalment.
TEST_F(VociSospese, RataComunaleConLaSuaVoceSospesa) {
    ctx_->rateAddComNumero = 9;
    ctx_->rateAddCom.meseInizio = 3;
    ctx_->rateAddCom.importo = dec("50");
    ctx_->rateAddCom.residuo = dec("450");
    for (const char sospesa : {'S', 'N'}) {
        SCOPED_TRACE(sospesa);
        for (int k = 0; k < NUMERO_RIGHE; ++k)
            fnEliminaRigaCausaleSub(ctx_.get(), k);
        pds::setLettera(ctx_->anagrafica, sd::SD_IRPEF_SOSPESA, sospesa);
        int contatore = 0;
        fnInserisciCausaleAddizionaleSub(ctx_.get(), "COMUN ", 0, ' ', contatore);
        EXPECT_EQ(righe(), sospesa == 'S' ? "301 50.00;314 50.00;" : "301 50.00;");
        EXPECT_EQ(contatore, sospesa == 'S' ? 2 : 1);
    }
}

// Without a suspension nothing is set and the definitions are not read (their archive may be
// missing); with one, definitions that cannot be opened stop the payslip.
TEST_F(VociSospese, ArchivioDelleDefinizioni) {
    std::filesystem::remove(radice_.cartellaDati("/usr/sub/base") + "/causa.idx");
    std::filesystem::remove(radice_.cartellaDati("/usr/sub/base") + "/causa.dat");
    pds::setTesto(ctx_->anagrafica, sd::SD_IRPEF_SOSPESA, "N");
    EXPECT_EQ(sbTotaliCausaliSospeseSub(ctx_.get()), 0);
    EXPECT_EQ(ctx_->motivoRifiuto[0], '\0');
    pds::setTesto(ctx_->anagrafica, sd::SD_IRPEF_SOSPESA, "S");
    prompt_.atteso(base::GenereMessaggio::Errore, "/usr/sub/base/causa");
    EXPECT_NE(sbTotaliCausaliSospeseSub(ctx_.get()), 0);
    EXPECT_TRUE(prompt_.esaurito());
    EXPECT_NE(std::string(ctx_->motivoRifiuto).find("/usr/sub/base/causa"), std::string::npos);
    EXPECT_EQ(righe(), "");
}

}  // namespace
}  // namespace kal::collab
