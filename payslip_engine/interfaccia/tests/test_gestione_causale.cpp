// The checks and undos of the pay-item entry and removal: the statement rows that only go with
// their statement, the entry window's undo of an item's data and the windows whose routines are
// not available, the additional-pay marks of the rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/chiamata_host.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/gestione_terzi.hpp"
#include "payslip_engine/interfaccia/elimina_causale.hpp"
#include "payslip_engine/interfaccia/gestione_causale.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "payslip_engine/tests/libro_ferie_prova.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/finestra_causale.hpp"
#include "platform/descriptors/home/paggesst.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/labor/laborfiles.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/radice_temporanea.hpp"

namespace {

using namespace kal::payslip;
using prova::Contesto;
namespace ab = kal::pds::abuste;

TEST(EliminaCausale, RigheDeiProspettiDiMalattiaEInfortunio) {
    struct Caso {
        const char* personalizzazione;
        int malattia;
        int infortunio;
    } casi[] = {
        {"ASMALH", 1, 0}, {"GGLMAL", 1, 0}, {"CAREN ", 1, 0}, {"CARENZ", 1, 0},
        {"ASINFG", 0, 1}, {"FEING3", 0, 1}, {"CARINF", 0, 1}, {"CAREIF", 0, 1},
        {"INFDEH", 0, 1}, {"STRAOR", 0, 0}, {"ASMAL ", 0, 0}, {"FEING6", 0, 0},
    };
    for (const Caso& c : casi) {
        Contesto ctx;
        prova::riga(ctx.get(), 3, 'C', 7, c.personalizzazione);
        EXPECT_EQ(fnCausaleDaProspettoMalattia(ctx.get(), 3), c.malattia) << c.personalizzazione;
        EXPECT_EQ(fnCausaleDaProspettoInfortunio(ctx.get(), 3), c.infortunio)
            << c.personalizzazione;
    }
}

// Window action 11 (a row deleted) undoes the household-allowance data of the row's kind only.
TEST(FinestraCausale, AzioneUndiciAnnullaIDatiDellaCausale) {
    struct Caso {
        const char* personalizzazione;
        int r, t, cs;  // what stays of the three kinds' codes
    } casi[] = {{"AFA95R", 0, 22, 33},
                {"AFA95T", 11, 0, 33},
                {"FA95CS", 11, 22, 0},
                {"STRAOR", 11, 22, 33}};
    for (const Caso& c : casi) {
        Contesto ctx;
        char* altri = ctx->altriDatiBusta;
        kal::pds::setIntero(altri, ab::AB_FA95_CODICE_R, 11);
        kal::pds::setIntero(altri, ab::AB_FA95_VALORE_R, 5, 1);
        kal::pds::setIntero(altri, ab::AB_FA95_CODICE_T, 22);
        kal::pds::setIntero(altri, ab::AB_FA95_CODICE_CS, 33);
        prova::riga(ctx.get(), 0, 'C', 40, c.personalizzazione);
        EXPECT_EQ(fnApriFinestraCausale(ctx.get(), altri, 0, 11, 32, nullptr, 0), 1);
        EXPECT_EQ(kal::pds::intero(altri, ab::AB_FA95_CODICE_R), c.r) << c.personalizzazione;
        EXPECT_EQ(kal::pds::intero(altri, ab::AB_FA95_VALORE_R, 1), c.r == 0 ? 0 : 5);
        EXPECT_EQ(kal::pds::intero(altri, ab::AB_FA95_CODICE_T), c.t) << c.personalizzazione;
        EXPECT_EQ(kal::pds::intero(altri, ab::AB_FA95_CODICE_CS), c.cs) << c.personalizzazione;
    }
}

// An item without a window goes on (so does a parental-leave item without its statement); an
// item whose window no host shows here (CIG, solidarity) stops the entry (answer 0), as a
// cancelled window does; any other action but 0 and 11 goes on at once.
TEST(FinestraCausale, CausaliSenzaFinestraEFinestreNonDisponibili) {
    struct Caso {
        const char* personalizzazione;
        int azione;
        int esito;
    } casi[] = {{"STRAOR", 0, 1}, {"INFED2", 0, 1}, {"CIGORD", 0, 0}, {"SOLID2", 0, 0},
                {"PREAVV", 0, 0}, {"CONORE", 0, 1}, {"BENWEL", 0, 0}, {"CIGORD", 5, 1}};
    for (const Caso& c : casi) {
        Contesto ctx;
        prova::riga(ctx.get(), RIGHE_CONTESTO - 1, 'C', 40, c.personalizzazione);
        EXPECT_EQ(
            fnApriFinestraCausale(ctx.get(), ctx->altriDatiBusta, 0, c.azione, 32, nullptr, 0),
            c.esito)
            << c.personalizzazione;
    }
}

TEST(GestioneCausale, SegniMensilitaAggiuntiveDalleRighe) {
    Contesto ctx;
    std::memcpy(ctx->mensilita.bustaAggiuntiva, "    ", 4);
    prova::riga(ctx.get(), 0, 'T', 1, "PAGBAS");
    prova::riga(ctx.get(), 1, 'C', 4, "TREDIC");
    // The row being entered counts too.
    prova::riga(ctx.get(), RIGHE_CONTESTO - 1, 'C', 9, "QUATTR");
    sbImpostaMensilitaAggiuntiveDaRighe(ctx.get());
    EXPECT_EQ(std::string(ctx->mensilita.bustaAggiuntiva, 4), "TQ  ");
}

// The notices and questions of an entry, each question answered as told; the errors of the
// payslip's recalculation after the entry, which this small installation cannot carry through
// (it has no tables), are left aside.
class AvvisiInserimento : public kal::base::ServizioMessaggi {
  public:
    explicit AvvisiInserimento(int risposta) : risposta_(risposta) {
        kal::base::impostaServizioMessaggi(this);
    }
    ~AvvisiInserimento() override { kal::base::impostaServizioMessaggi(nullptr); }
    AvvisiInserimento(const AvvisiInserimento&) = delete;
    AvvisiInserimento& operator=(const AvvisiInserimento&) = delete;
    int mostra(const kal::base::Messaggio& m) override {
        using kal::base::GenereMessaggio;
        if (m.genere != GenereMessaggio::Avviso && m.genere != GenereMessaggio::Domanda) return 0;
        mostrati.push_back(m);
        return m.genere == GenereMessaggio::Domanda ? risposta_ : 0;
    }
    std::vector<kal::base::Messaggio> mostrati;

  private:
    int risposta_;
};

// A 14th-pay item typed into row 0 of employee 12's March base payslip: the company's and the
// employee's settings decide whether it reaches the row, with a notice or after the question of a
// month other than the company's.
TEST(GestioneCausale, VoceDiMensilitaAggiuntivaControllataAllInserimento) {
    namespace dt = kal::pds::ditte;
    namespace cb = kal::pds::cbuste;
    using kal::base::GenereMessaggio;
    struct Caso {
        const char* nome;
        char pagata;      // the company pays the 14th
        char inBusta;     // in the base ('B') or an additional ('A') payslip
        int meseDitta;    // the company's month of the 14th
        char dipendente;  // the employee's switch of the 14th
        const char* messaggio;
        GenereMessaggio genere;
        int risposta;
        bool resta;
    };
    for (const Caso& c :
         {Caso{"ammessa nel suo mese", 'S', 'B', 3, 'S', nullptr, GenereMessaggio::Avviso, 0, true},
          Caso{"non pagata dall'azienda", 'N', 'B', 3, 'S', "ratei di 14^ mensilit",
               GenereMessaggio::Avviso, 0, false},
          Caso{"pagata in busta aggiuntiva", 'S', 'A', 3, 'S', "14^ nella Busta Aggiuntiva.",
               GenereMessaggio::Avviso, 0, false},
          Caso{"esclusa dal dipendente", 'S', 'B', 3, 'N', "anagrafica dipendente",
               GenereMessaggio::Avviso, 0, false},
          Caso{"a giugno, si'", 'S', 'B', 6, 'S', "14^ nel mese di GIUGNO",
               GenereMessaggio::Domanda, 0, true},
          Caso{"a giugno, no", 'S', 'B', 6, 'S', "14^ nel mese di GIUGNO", GenereMessaggio::Domanda,
               1, false}}) {
        SCOPED_TRACE(c.nome);
        kal::testing::RadiceTemporanea radice;
        kal::env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(60, "QUATT ", '+', 'G')});
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        Contesto ctx;
        char* d = ctx->recordDitta;
        kal::pds::setLettera(d, dt::DT_QUATTORDICESIMA, c.pagata);
        kal::pds::setLettera(d, dt::DT_QUATTORDICESIMA_IN_BUSTA, c.inBusta);
        kal::pds::setIntero(d, dt::DT_FINE_MATURAZIONE_14, c.meseDitta);
        kal::pds::setLettera(ctx->anagraficaDipendente, kal::pds::dip::DIP_QUATTORDICESIMA,
                             c.dipendente);
        kal::pds::setLettera(ctx.busta(), kal::pds::buste::BU_CONGUAGLIO_CESSAZIONE, 'N');
        kal::pds::setIntero(ctx->recordLavoro, cb::CB_CODICE, 60);
        kal::pds::setLettera(ctx->recordLavoro, cb::CB_SEGNO, 'C');
        kal::pds::setDec(ctx->recordLavoro, cb::CB_QUANTITA, kal::core::Dec::daIntero(1));
        int rigaUscita = -1;
        std::vector<kal::base::Messaggio> mostrati;
        {
            AvvisiInserimento avvisi(c.risposta);
            fnGestioneCausaleBusta(ctx.get(), ctx->altriDatiBusta, nullptr, nullptr, 0, &rigaUscita,
                                   nullptr, 0, nullptr);
            mostrati = avvisi.mostrati;
        }
        if (c.messaggio == nullptr) {
            EXPECT_TRUE(mostrati.empty());
        } else {
            ASSERT_EQ(mostrati.size(), 1u);
            EXPECT_EQ(mostrati[0].genere, c.genere);
            EXPECT_NE(mostrati[0].testo.find(c.messaggio), std::string::npos) << mostrati[0].testo;
        }
        EXPECT_EQ(codiceRiga(ctx.get(), 0), c.resta ? 60 : 0);
        kal::env::impostaCartellaCorrente("");
    }
}

// Holidays of the previous year typed on a March 2010 payslip (before the holiday ledger): the
// residue of 5.000 days less the 1.000 day of another row of the same class leaves 4.000. Four
// days pass quietly, 4.001 days are told; leave of the current year with no accrual and no
// residue is told for any quantity, the residue shown as 0. The quantity typed is kept.
TEST(GestioneCausale, ResiduoFeriePermessiAllInserimento) {
    namespace cb = kal::pds::cbuste;
    namespace rcb = kal::pds::riga_causale_busta;
    using kal::core::Dec;
    struct Caso {
        const char* nome;
        char classe;
        const char* quantita;
        const char* messaggio;
    } casi[] = {
        {"ferie pari al residuo", '5', "4", nullptr},
        {"ferie oltre il residuo", '5', "4.001",
         "non godute dall'anno precedente, ammontanti a            4.000.\nIl valore eccedente"},
        {"permessi correnti senza residuo", '8', "0.5",
         "permessi non goduti dall'anno corrente, ammontanti a            0.000. Il valore"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        kal::testing::RadiceTemporanea radice;
        kal::env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        kal::pds::Record d =
            prova::definizione(90, c.classe == '5' ? "FERAP " : "PERMC ", '+', 'G');
        kal::pds::setLettera(d.dati(), kal::pds::causa::CA_GRUPPO, c.classe);
        prova::scriviDefinizioni({d});
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        Contesto ctx;
        kal::pds::setIntero(ctx.busta(), kal::pds::buste::BU_ANNO, 2010);
        Dec::daIntero(5).salva(ctx->maturazioni.residuoFerie, 7);
        prova::riga(ctx.get(), 0, 'C', 91, "FERAP ");
        kal::pds::setLettera(ctx->righeCausali[0], rcb::RCB_CLASSE_ASSENZA, '5');
        kal::pds::setDec(ctx->righeCausali[0], rcb::RCB_ORE, Dec::daIntero(1));
        kal::pds::setIntero(ctx->recordLavoro, cb::CB_CODICE, 90);
        kal::pds::setLettera(ctx->recordLavoro, cb::CB_SEGNO, 'C');
        kal::pds::setDec(ctx->recordLavoro, cb::CB_QUANTITA, *Dec::daTesto(c.quantita));
        ctx->gestioneCausale.rigaDaFinestra = 1;
        int rigaUscita = -1;
        std::vector<kal::base::Messaggio> mostrati;
        {
            AvvisiInserimento avvisi(0);
            fnGestioneCausaleBusta(ctx.get(), ctx->altriDatiBusta, nullptr, nullptr, 1, &rigaUscita,
                                   nullptr, 0, nullptr);
            mostrati = avvisi.mostrati;
        }
        int trovati = 0;
        for (const kal::base::Messaggio& m : mostrati)
            if (m.testo.find("ammontanti a") != std::string::npos) {
                ++trovati;
                ASSERT_NE(c.messaggio, nullptr) << m.testo;
                EXPECT_NE(m.testo.find(c.messaggio), std::string::npos) << m.testo;
            }
        EXPECT_EQ(trovati, c.messaggio == nullptr ? 0 : 1);
        EXPECT_EQ(kal::pds::dec(ctx->righeCausali[1], rcb::RCB_ORE), *Dec::daTesto(c.quantita));
        kal::env::impostaCartellaCorrente("");
    }
}

// The window of the payments to third parties, as the host shows it: it gives back 230.00 of tax
// already withheld by the third party.
int finestreTerzi = 0;
int32_t hostTerzi(char* record, int32_t azione) {
    if (azione != AZIONE_GESTIONE_TERZI) return 1;
    ++finestreTerzi;
    char* terzi =
        kal::pds::posto(host::operazione(record), kal::pds::busta_host_operazione::BHO_BUFFER_2);
    kal::pds::setDec(terzi, kal::pds::paggesst::GT_RITENUTA_TERZI, *kal::core::Dec::daTesto("230"));
    kal::pds::setLettera(terzi, kal::pds::paggesst::GT_FLAG_TERZI, 'S');
    return 1;
}

// An item paid by a third party ("TERZI") entered on the payslip opens the third parties' window
// when it is subject to tax, and what the window confirmed comes back into the payslip's S data
// (the tax withheld goes into the payslip, which the month's tax then works with: see the tax
// stage's tests); an item not subject to tax opens none.
TEST(GestioneCausale, VoceDiTerziApreLaFinestraDeiTerzi) {
    namespace cb = kal::pds::cbuste;
    namespace ca = kal::pds::causa;
    for (const char fiscale : {'1', '0'}) {
        SCOPED_TRACE(fiscale);
        finestreTerzi = 0;
        kal::testing::RadiceTemporanea radice;
        kal::env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        kal::pds::Record d = prova::definizione(70, "TERZI ", '+', 'M');
        kal::pds::setLettera(d.dati(), ca::CA_CODICE_FISCALE, fiscale);
        prova::scriviDefinizioni({d});
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        Contesto ctx;
        std::vector<char> sbuste(4096, '\0');
        kal::pds::recordVuoto(kal::pds::sbuste::tracciato, sbuste.data());
        ctx->datiSBuste = sbuste.data();
        BustaHostCallback callback = &hostTerzi;
        const uint32_t handle = kal::core::registraHandle(&callback);
        ctx->callbackHost = handle;
        kal::pds::setIntero(ctx->recordLavoro, cb::CB_CODICE, 70);
        kal::pds::setLettera(ctx->recordLavoro, cb::CB_SEGNO, 'C');
        kal::pds::setDec(ctx->recordLavoro, cb::CB_QUANTITA, kal::core::Dec::daIntero(1));
        kal::pds::setDec(ctx->recordLavoro, cb::CB_TARIFFA, *kal::core::Dec::daTesto("1000"));
        ctx->gestioneCausale.rigaDaFinestra = 1;
        int rigaUscita = -1;
        {
            AvvisiInserimento avvisi(0);
            fnGestioneCausaleBusta(ctx.get(), ctx->altriDatiBusta, ctx->datiSBuste, nullptr, 0,
                                   &rigaUscita, nullptr, 0, nullptr);
        }
        EXPECT_EQ(finestreTerzi, fiscale == '1' ? 1 : 0);
        EXPECT_EQ(kal::pds::lettera(ctx->datiSBuste, kal::pds::sbuste::SB_FLAG_TERZI),
                  fiscale == '1' ? 'S' : ' ');
        kal::core::rilasciaHandle(handle);
        kal::env::impostaCartellaCorrente("");
    }
}

// The header window of the separate taxation, as the host shows it: what it saw, and the user's
// data it gives back (100.00 of separate tax already withheld, the 2024 table for the arrears, the
// arrears' deductions of 2023).
struct VistaTestata {
    int aperta = 0;
    char arretrati = 0;
    char tipo = 0;
    std::string imposta;
    int32_t risposta = 1;
};
VistaTestata testata;
int32_t hostTestata(char* record, int32_t azione) {
    namespace fca = kal::pds::finestra_causale;
    if (azione != 16) return 1;
    ++testata.aperta;
    char* f =
        kal::pds::posto(host::operazione(record), kal::pds::busta_host_operazione::BHO_BUFFER_1);
    testata.arretrati = kal::pds::lettera(f, fca::FCA_ARRETRATI_ANNI_PRECEDENTI);
    testata.tipo = kal::pds::lettera(f, fca::FCA_186);
    testata.imposta = kal::pds::dec(f, fca::FCA_IMPOSTA_SEPARATA).testo(2);
    kal::pds::setDec(f, fca::FCA_1819, *kal::core::Dec::daTesto("100"));
    kal::pds::setIntero(f, fca::FCA_ANNO_RIFERIMENTO_VOCI, 2024);
    kal::pds::setIntero(f, fca::FCA_ANNO_DETRAZIONE_ARRETRATA, 2023);
    return testata.risposta;
}

// The header window: a blank arrears mark is shown as 'S', the numeric sheet's amount at 733 marks
// the separate taxation '6' before the window opens; the confirmed data go into the payslip, a
// cancelled window leaves the payslip's as they were.
TEST(FinestraCausale, DatiDiTestataDellaTassazioneSeparata) {
    namespace bu = kal::pds::buste;
    for (const int32_t risposta : {1, 0}) {
        SCOPED_TRACE(risposta);
        testata = {};
        testata.risposta = risposta;
        kal::testing::RadiceTemporanea radice;
        kal::env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        std::vector<char> scheda(2048, '\0');
        kal::pds::setDec(scheda.data(), kal::pds::numerica::NU_TASSAZIONE_SEPARATA_733,
                         *kal::core::Dec::daTesto("500"));
        ASSERT_EQ(kal::labor::files::fnLAVAccessoNumericaDipendentiW32(
                      scheda.data(), 2024, 12, kal::labor::files::MODO_SCRIVI, 1),
                  0);
        Contesto ctx;
        kal::pds::setIntero(ctx->anagraficaDipendente, kal::pds::dip::DIP_ANNO, 2024);
        kal::pds::setIntero(ctx->anagraficaDipendente, kal::pds::dip::DIP_NUMERO, 12);
        char* b = ctx.busta();
        kal::pds::setLettera(b, bu::BU_ARRETRATI_ANNI_PRECEDENTI, ' ');
        kal::pds::setLettera(b, bu::BU_TIPO_TASSAZIONE_SEPARATA, ' ');
        kal::pds::setDec(b, bu::BU_IMPOSTA_SEPARATA, *kal::core::Dec::daTesto("1270"));
        kal::pds::setDec(b, bu::BU_1819, kal::core::Dec{});
        BustaHostCallback callback = &hostTestata;
        const uint32_t handle = kal::core::registraHandle(&callback);
        ctx->callbackHost = handle;
        EXPECT_EQ(sbFinestraDatiTestataCausali(ctx.get()), risposta);
        EXPECT_EQ(testata.aperta, 1);
        EXPECT_EQ(testata.arretrati, 'S');
        EXPECT_EQ(testata.tipo, '6');
        EXPECT_EQ(testata.imposta, "1270.00");
        EXPECT_EQ(kal::pds::lettera(b, bu::BU_TIPO_TASSAZIONE_SEPARATA), '6');
        EXPECT_EQ(kal::pds::dec(b, bu::BU_1819).testo(2), risposta == 1 ? "100.00" : "0.00");
        EXPECT_EQ(kal::pds::intero(b, bu::BU_ANNO_RIFERIMENTO_VOCI), risposta == 1 ? 2024 : 0);
        EXPECT_EQ(kal::pds::intero(b, bu::BU_ANNO_DETRAZIONE_ARRETRATA), risposta == 1 ? 2023 : 0);
        EXPECT_EQ(kal::pds::lettera(b, bu::BU_ARRETRATI_ANNI_PRECEDENTI),
                  risposta == 1 ? 'S' : ' ');
        kal::core::rilasciaHandle(handle);
        kal::env::impostaCartellaCorrente("");
    }
}

// A separately taxed item (tax subjection '2') entered on the payslip opens the header window;
// an ordinary taxed item opens none.
TEST(GestioneCausale, VoceATassazioneSeparataApreLaTestata) {
    namespace cb = kal::pds::cbuste;
    namespace ca = kal::pds::causa;
    for (const char fiscale : {'2', '1'}) {
        SCOPED_TRACE(fiscale);
        testata = {};
        kal::testing::RadiceTemporanea radice;
        kal::env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        kal::pds::Record d = prova::definizione(71, "ARRAP ", '+', 'M');
        kal::pds::setLettera(d.dati(), ca::CA_CODICE_FISCALE, fiscale);
        prova::scriviDefinizioni({d});
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        Contesto ctx;
        BustaHostCallback callback = &hostTestata;
        const uint32_t handle = kal::core::registraHandle(&callback);
        ctx->callbackHost = handle;
        kal::pds::setIntero(ctx->recordLavoro, cb::CB_CODICE, 71);
        kal::pds::setLettera(ctx->recordLavoro, cb::CB_SEGNO, 'C');
        kal::pds::setDec(ctx->recordLavoro, cb::CB_QUANTITA, kal::core::Dec::daIntero(1));
        kal::pds::setDec(ctx->recordLavoro, cb::CB_TARIFFA, *kal::core::Dec::daTesto("5000"));
        ctx->gestioneCausale.rigaDaFinestra = 1;
        int rigaUscita = -1;
        {
            AvvisiInserimento avvisi(0);
            fnGestioneCausaleBusta(ctx.get(), ctx->altriDatiBusta, nullptr, nullptr, 0, &rigaUscita,
                                   nullptr, 0, nullptr);
        }
        EXPECT_EQ(testata.aperta, fiscale == '2' ? 1 : 0);
        kal::core::rilasciaHandle(handle);
        kal::env::impostaCartellaCorrente("");
    }
}

// A row leaving a full grid: the rows below move up; the last row, now standing one place up,
// keeps its ledger movements; a removed last row gives its movements back.
TEST(EliminaCausale, RigaTolta) {
    struct Caso {
        int tolta;
        std::vector<std::string> restano;
    } casi[] = {{5, {"F8105", "F8138", "F8139"}},
                {38, {"F8105", "F8138", "F8139"}},
                {39, {"F8105", "F8138"}}};
    for (const Caso& c : casi) {
        kal::testing::RadiceTemporanea radice;
        prova::libroFerieVuoto(radice);
        Contesto ctx;
        kal::pds::setIntero(ctx->recordDitta, kal::pds::ditte::DT_DITTA, 1);
        for (int n = 0; n < kal::payslip::riga_causale::NUMERO_RIGHE; ++n) {
            prova::riga(ctx.get(), n, 'C', 100 + n, "FERIE ");
            kal::pds::setLettera(ctx->righeCausali[n],
                                 kal::pds::riga_causale_busta::RCB_CLASSE_ASSENZA, '1');
        }
        for (int causale : {105, 138, 139})
            prova::movimentoFerie(ctx.busta(), 'F', '8', causale);
        sbTogliRigaCausale(ctx.get(), c.tolta);
        EXPECT_EQ(prova::movimentiFerie(), c.restano) << c.tolta;
        for (int n = 0; n < 39; ++n)
            EXPECT_EQ(codiceRiga(ctx.get(), n), n < c.tolta ? 100 + n : 101 + n) << c.tolta;
        EXPECT_EQ(codiceRiga(ctx.get(), 39), 0) << c.tolta;
        kal::env::impostaCartellaCorrente("");
    }
}

// An overtime item typed on employee 12's March payslip of tax year 2005 takes the No Tax Area
// figures of his numeric sheet into the payslip before it is computed again. The sheet holds 200
// days on a presumed income of 20,000 under the 2005 table (ceiling 26,000, base 3,000, employees
// 4,500): additional 4,500 / 365 x 200 = 2,465.75, base whole; (26,000 + 3,000 + 2,465.75 -
// 20,000) / 26,000 = 0.440990: 44.09 %; 5,465.75 x 44.09 % = 2,409.85, of which 2,465.75 x
// 44.09 % = 1,087.15 the additional part and 1,322.70 the base part. A 2024 payslip, and a
// seasonal worker's (his deduction has its own computation), keep their figures.
TEST(GestioneCausale, NoTaxAreaRipresaDallaNumericaAllInserimento) {
    namespace bu = kal::pds::buste;
    namespace cb = kal::pds::cbuste;
    namespace di = kal::pds::dip;
    using kal::core::Dec;
    struct Caso {
        const char* nome;
        int annoFiscale;
        char stagionale;
        int giorni;
        const char* percentuale;
        const char* deduzione;
        const char* base;
        const char* aggiuntiva;
    };
    // Amounts in euro, as from 2002.
    const int valuta = valoriModulo().flagValuta;
    valoriModulo().flagValuta = 1;
    for (const Caso& c : {Caso{"2005", 2005, 'N', 200, "44.09", "2409.85", "1322.70", "1087.15"},
                          Caso{"2024", 2024, 'N', 0, "0.00", "0.00", "0.00", "0.00"},
                          Caso{"stagionale", 2005, 'S', 0, "0.00", "0.00", "0.00", "0.00"}}) {
        SCOPED_TRACE(c.nome);
        kal::testing::RadiceTemporanea radice;
        kal::env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        prova::scriviDefinizioni({prova::definizione(61, "STRAOR", '+', 'H')});
        kal::testing::creaArchivio("buste", "/usr/pag/0001/buste");
        kal::testing::creaArchivio("dip", "/usr/pag/0001/dip");
        kal::pds::Record numerica(di::tracciato);
        numerica.setTesto(di::DIP_TIPO, "N");
        numerica.setIntero(di::DIP_NUMERO, 12);
        numerica.setIntero(di::DIP_ANNO, c.annoFiscale == 2024 ? 2024 : 2005);
        numerica.setIntero(di::DIP_N_GIORNI_NOTAX, 200);
        kal::pds::setDec(numerica.dati(), di::DIP_N_NOTAX_PERCENTUALE, kal::testing::dec("44.09"));
        kal::pds::setDec(numerica.dati(), di::DIP_N_NOTAX_DEDUZIONE, kal::testing::dec("2409.85"));
        kal::pds::setDec(numerica.dati(), di::DIP_N_NOTAX_QUOTA_BASE, kal::testing::dec("1322.70"));
        kal::pds::setDec(numerica.dati(), di::DIP_N_NOTAX_QUOTA_AGGIUNTIVA,
                         kal::testing::dec("1087.15"));
        ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/dip", numerica.immagine()), 0);

        Contesto ctx;
        char* b = ctx.busta();
        kal::pds::setIntero(b, bu::BU_ANNO, c.annoFiscale == 2024 ? 2024 : 2005);
        kal::pds::setIntero(b, bu::BU_ANNO_FISCALE, c.annoFiscale);
        kal::pds::setIntero(b, bu::BU_DIPENDENTE, 12);
        kal::pds::setIntero(b, bu::BU_MESE, 3);
        kal::pds::setLettera(b, bu::BU_CONGUAGLIO_CESSAZIONE, 'N');
        kal::pds::setLettera(ctx->anagraficaDipendente, di::DIP_LAVORATORE_STAGIONALE,
                             c.stagionale);
        kal::pds::setIntero(ctx->recordLavoro, cb::CB_CODICE, 61);
        kal::pds::setLettera(ctx->recordLavoro, cb::CB_SEGNO, 'C');
        kal::pds::setDec(ctx->recordLavoro, cb::CB_QUANTITA, Dec::daIntero(2));
        int rigaUscita = -1;
        {
            AvvisiInserimento avvisi(0);
            fnGestioneCausaleBusta(ctx.get(), ctx->altriDatiBusta, nullptr, nullptr, 0, &rigaUscita,
                                   nullptr, 0, nullptr);
        }
        EXPECT_EQ(codiceRiga(ctx.get(), 0), 61);
        EXPECT_EQ(kal::pds::intero(b, bu::BU_GIORNI_NOTAX), c.giorni);
        EXPECT_EQ(kal::pds::dec(b, bu::BU_NOTAX_PERCENTUALE).testo(2), c.percentuale);
        EXPECT_EQ(kal::pds::dec(b, bu::BU_NOTAX_DEDUZIONE).testo(2), c.deduzione);
        EXPECT_EQ(kal::pds::dec(b, bu::BU_NOTAX_QUOTA_BASE).testo(2), c.base);
        EXPECT_EQ(kal::pds::dec(b, bu::BU_NOTAX_QUOTA_AGGIUNTIVA).testo(2), c.aggiuntiva);
        kal::env::impostaCartellaCorrente("");
    }
    valoriModulo().flagValuta = valuta;
}

}  // namespace
