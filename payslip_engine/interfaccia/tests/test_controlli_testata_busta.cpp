// The checks of the header fields once the user has left them, by field number: the paid weeks,
// the family-allowance and deduction days against the month, the paid days or hours against the
// contract level's maxima, the worked hours from the worked days.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/interfaccia/controlli_testata_busta.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal::payslip;
using kal::base::GenereMessaggio;
using kal::core::Dec;
using prova::Contesto;
namespace bu = kal::pds::buste;
namespace di = kal::pds::dip;
namespace tc = kal::pds::tabco;

// Company 0001 of a data root made current, with its payslip archive and the contract table.
class Azienda {
  public:
    Azienda() {
        kal::env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        kal::testing::creaArchivio("tabco", "/usr/pag/base/tabco");
    }
    ~Azienda() { kal::env::impostaCartellaCorrente(""); }
    Azienda(const Azienda&) = delete;
    Azienda& operator=(const Azienda&) = delete;

    // Payslip `numero` of kind `genere` of employee 12 for March 2024, already stored.
    static void busta(char genere, int numero, int giorniAssegni, int giorniDetrazioni) {
        kal::pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, 2024);
        b.setIntero(bu::BU_DIPENDENTE, 12);
        b.setIntero(bu::BU_MESE, 3);
        b.setTesto(bu::BU_GENERE, std::string(1, genere));
        b.setIntero(bu::BU_NUMERO, numero);
        b.setIntero(bu::BU_GIORNI_ASSEGNI_FAMILIARI, giorniAssegni);
        b.setIntero(bu::BU_GIORNI_DETRAZIONE, giorniDetrazioni);
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
    }

    // The level record of contract 5, level 'A', with its monthly maxima (zero: none).
    static void livello(int giorni, int ore) {
        kal::pds::Record t(tc::tracciato);
        kal::pds::setLettera(t.dati(), tc::TC_TIPO, '1');
        kal::pds::setTesto(t.dati(), tc::TC_CONTRATTO, "05");
        kal::pds::setLettera(t.dati(), tc::TC_LIVELLO, 'A');
        kal::pds::setDec(t.dati(), tc::TC_GIORNI_MESE_CONTRATTO, Dec::daIntero(giorni));
        kal::pds::setDec(t.dati(), tc::TC_ORE_MESE_CONTRATTO, Dec::daIntero(ore));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/base/tabco", t.immagine()), 0);
    }

  private:
    kal::testing::RadiceTemporanea radice_;
};

// The field numbers the host hands over on employee 12's March 2024 payslip, the checks run for
// the kinds of call the host makes (the allowance and deductions are not computed again when
// the days are corrected).
TEST(ControlliTestataBusta, CampiDellaTestata) {
    struct Caso {
        const char* nome;
        int campo;
        int numero;         // the payslip's number
        int mese;           // the payslip's month (and of reference)
        int settimane;      // paid weeks
        int giorniAssegni;  // typed
        int giorniDetrazioni;
        int retribuiti;  // paid days, or hours for the part-timer
        bool partTime;
        int contrattoGiorni, contrattoOre;  // the level's maxima (0: none)
        int esito;
        const char* messaggio;
        int assegniDopo, detrazioniDopo;
    } casi[] = {
        {"sette settimane", 370, 0, 3, 7, 0, 0, 0, false, 0, 0, 1,
         "settimane retribuite non pu\xf2 essere superiore a 6.", 0, 0},
        {"sei settimane", 370, 0, 3, 6, 0, 0, 0, false, 0, 0, 1, nullptr, 0, 0},
        {"campo senza controllo", 999, 0, 3, 9, 0, 0, 0, false, 0, 0, 1, nullptr, 0, 0},
        // Payslip 1 of the month took 10 allowance days: 20 more pass 26, 26 - 10 = 16 remain.
        {"assegni oltre il mese", 330, 2, 3, 0, 20, 0, 0, false, 0, 0, 0,
         "\n         [1]             [10]         \n", 16, 0},
        // February 2024 has 29 days.
        {"detrazioni di febbraio", 340, 0, 2, 0, 0, 31, 0, false, 0, 0, 0,
         "valore massimo del mese di 29.", 0, 31},
        // Payslips 0 and 1 of March took 10 + 5 deduction days: 17 more pass 31 and are cleared.
        {"detrazioni oltre il mese", 340, 2, 3, 0, 0, 17, 0, false, 0, 0, 0, "valore mensile di 31",
         0, 0},
        {"giorni retribuiti senza massimo", 380, 0, 3, 0, 0, 0, 27, false, 0, 0, 0,
         "Giorni retribuiti digitato supera il valore massimo del mese di 26.", 0, 0},
        {"giorni retribuiti entro il massimo", 380, 0, 3, 0, 0, 0, 26, false, 0, 0, 1, nullptr, 0,
         0},
        {"giorni retribuiti del contratto", 380, 0, 3, 0, 0, 0, 26, false, 25, 0, 0,
         "del mese di 25.", 0, 0},
        {"ore del part-time senza massimo", 380, 0, 3, 0, 0, 0, 180, true, 0, 0, 0,
         "Ore retribuite digitato supera il valore massimo del mese di 176.000.", 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Azienda azienda;
        Azienda::busta('B', 0, 0, 10);
        Azienda::busta('B', 1, 10, 5);
        Azienda::livello(c.contrattoGiorni, c.contrattoOre);
        Contesto ctx;
        char* b = ctx.busta();
        kal::pds::setIntero(b, bu::BU_NUMERO, c.numero);
        kal::pds::setIntero(b, bu::BU_MESE, c.mese);
        ctx->meseRiferimento = c.mese;
        kal::pds::setTesto(b, bu::BU_CONTRATTO, "05");
        kal::pds::setLettera(b, bu::BU_LIVELLO, 'A');
        kal::pds::setIntero(b, bu::BU_SETTIMANE, c.settimane);
        kal::pds::setIntero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI, c.giorniAssegni);
        kal::pds::setIntero(b, bu::BU_GIORNI_DETRAZIONE, c.giorniDetrazioni);
        kal::pds::setDec(b, bu::BU_GG_ORE_RETRIBUITE, Dec::daIntero(c.retribuiti));
        if (c.partTime)
            kal::pds::setLettera(ctx->anagraficaDipendente, di::DIP_FLAG_PART_TIME, 'S');
        const char contenuto[8] = {};
        kal::testing::PromptScriptato prompt;
        if (c.messaggio != nullptr) prompt.atteso(GenereMessaggio::Avviso, c.messaggio);
        EXPECT_EQ(fnDopoCampoTestata(ctx.get(), c.campo, contenuto), c.esito);
        EXPECT_TRUE(prompt.esaurito());
        if (c.campo == 330) {
            EXPECT_EQ(kal::pds::intero(b, bu::BU_GIORNI_ASSEGNI_FAMILIARI), c.assegniDopo);
        }
        if (c.campo == 340) {
            EXPECT_EQ(kal::pds::intero(b, bu::BU_GIORNI_DETRAZIONE), c.detrazioniDopo);
        }
    }
}

// Worked days left: the worked hours become 21 days x 7.5 hours = 157.5.
TEST(ControlliTestataBusta, OreLavorateDaiGiorni) {
    Contesto ctx;
    kal::pds::setIntero(ctx.busta(), bu::BU_GIORNI, 21);
    kal::pds::setDec(ctx->anagraficaDipendente, di::DIP_ORE_GIORNALIERE, *Dec::daTesto("7.5"));
    EXPECT_EQ(fnDopoCampoTestata(ctx.get(), 220, nullptr), 1);
    EXPECT_EQ(kal::pds::dec(ctx.busta(), bu::BU_ORE_LAVORATE), *Dec::daTesto("157.5"));
}

}  // namespace

// The year's excess over the first pension band typed on the December 2024 payslip: a base of
// 60,000.00 over the band of 55,008.00 leaves 4,992.00, whose additional contribution of 1 % is
// 49.92; against 40.00 already charged the payslip's balance is 9.92. When the contribution
// already charged equals the one due, the balance stays as it was.
TEST(ControlliTestataBusta, ContributoAggiuntivoSullEccedenzaAnnua) {
    struct Caso {
        const char* trattenuto;
        const char* conguaglio;
    } casi[] = {{"40.00", "9.92"}, {"49.92", "7.77"}, {"60.00", "-10.08"}};
    valoriModulo().flagValuta = 1;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.trattenuto);
        Contesto ctx;
        char* b = ctx.busta();
        kal::pds::setIntero(b, bu::BU_MESE, 12);
        ctx->contributiInps.valoriCaricati = 1;
        Dec::daIntero(1).salva(ctx->contributiInps.aliquotaAggiuntiva, 7);
        kal::pds::setDec(b, bu::BU_ECCEDENZA_FASCIA_ANNUA, kal::testing::dec("4992.00"));
        kal::pds::setDec(b, bu::BU_CONTRIBUTO_AGGIUNTIVO_TRATTENUTO,
                         kal::testing::dec(c.trattenuto));
        kal::pds::setDec(b, bu::BU_CONGUAGLIO_DATI_INPS, kal::testing::dec("7.77"));
        const char contenuto[8] = {};
        kal::testing::PromptScriptato prompt;
        EXPECT_EQ(fnDopoCampoTestata(ctx.get(), 361, contenuto), 1);
        EXPECT_EQ(kal::pds::dec(b, bu::BU_CONTRIBUTO_AGGIUNTIVO_ANNUO), kal::testing::dec("49.92"));
        EXPECT_EQ(kal::pds::dec(b, bu::BU_CONGUAGLIO_DATI_INPS), kal::testing::dec(c.conguaglio));
        EXPECT_EQ(kal::pds::dec(b, bu::BU_CONTRIBUTO_AGGIUNTIVO_TRATTENUTO),
                  kal::testing::dec(c.trattenuto));
        EXPECT_TRUE(prompt.esaurito());
    }
    valoriModulo().flagValuta = 0;
}
