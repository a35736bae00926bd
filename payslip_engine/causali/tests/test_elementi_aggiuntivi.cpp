// The agreement's additional contractual elements on the payslip: the table that applies, the
// element of the payslip's month (one dated before the hiring only for a person then employed
// elsewhere), and the amount proportioned to the months the person was paid, at the part-time
// percentage, less what earlier payslips paid.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "payslip_engine/causali/elementi_aggiuntivi.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/descriptors/pag/teagcont.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace dp = pds::dipprec;
namespace tc = pds::tabco;
namespace td = pds::tabco_dettaglio;
namespace tea = pds::teagcont;
namespace tv = pds::tabco_voci;
namespace f = prova::rcb;

constexpr int CONTRATTO = 37;
constexpr int TABELLA = 3;
constexpr const char* CODICE_FISCALE = "RSSMRA80A01H501U";
const int32_t ASSUNZIONE = core::numeroGiorno(2024, 3, 1);

struct Elemento {
    int numero;
    int codice;
    const char* importo;
    int mese = 3, anno = 2024;
    int32_t data = 0;
    bool proporzionato = false;
    int meseInizio = 0, annoInizio = 0, meseFine = 0, annoFine = 0;
};

std::string elemento(const Elemento& e) {
    std::string r(tv::LUNGHEZZA, '\0');
    char* d = r.data();
    pds::setLettera(d, td::TD_TIPO, '1');
    pds::setIntero(d, td::TD_CONTRATTO, CONTRATTO);
    pds::setLettera(d, td::TD_VARIANTE, 'C');
    pds::setLettera(d, td::TD_GENERE, 'N');
    pds::setIntero(d, td::TD_PROGRESSIVO, 4);
    pds::setIntero(d, td::TD_TABELLA, TABELLA);
    pds::setIntero(d, td::TD_NUMERO_TABELLA, e.numero);
    pds::setIntero(d, tv::TV_ELA_CAUSALE, e.codice);
    pds::setDec(d, tv::TV_ELA_IMPORTO, testing::dec(e.importo));
    pds::setLettera(d, tv::TV_ELA_TIPO_RIGA, 'C');
    pds::setIntero(d, tv::TV_ELA_MESE, e.mese);
    pds::setIntero(d, tv::TV_ELA_ANNO, e.anno);
    pds::setData(d, tv::TV_ELA_DATA, e.data);
    if (e.proporzionato) {
        pds::setLettera(d, tv::TV_ELA_PROPORZIONATO, 'S');
        pds::setIntero(d, tv::TV_ELA_MESE_INIZIO, e.meseInizio);
        pds::setIntero(d, tv::TV_ELA_ANNO_INIZIO, e.annoInizio);
        pds::setIntero(d, tv::TV_ELA_MESE_FINE, e.meseFine);
        pds::setIntero(d, tv::TV_ELA_ANNO_FINE, e.annoFine);
    }
    return r;
}

pds::Record anagrafica(int numero, int anno, int32_t assunzione, int32_t cessazione = 0) {
    pds::Record a(dip::tracciato);
    a.setTesto(dip::DIP_TIPO, "A");
    a.setIntero(dip::DIP_NUMERO, numero);
    a.setIntero(dip::DIP_ANNO, anno);
    a.setTesto(dip::DIP_CODICE_LAVORATORE, CODICE_FISCALE);
    pds::setData(a.dati(), dip::DIP_DATA_ASSUNZIONE, assunzione);
    pds::setData(a.dati(), dip::DIP_DATA_CESSAZIONE, cessazione);
    return a;
}

class ElementiAggiuntivi : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        std::strcpy(ctx_->codiceDittaTesto, "   1");
        for (const char* a : {"buste", "cbuste", "dipprec", "dip"})
            testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
        testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        prova::scriviDefinizioni({elementoCausa(700, "UNATAN"), elementoCausa(701, "ARRCON"),
                                  prova::definizione(1, "PAGBAS", '+', 'M')});
        // The agreement's contract record names elements table 3, of the same agreement.
        testing::creaArchivio("tabco", "/usr/pag/base/tabco");
        std::string c(static_cast<std::size_t>(tc::tracciato.lunghezza), '\0');
        pds::setLettera(c.data(), tc::TC_TIPO, '1');
        pds::setIntero(c.data(), tc::TC_CONTRATTO_NUMERO, CONTRATTO);
        pds::setLettera(c.data(), tc::TC_LIVELLO, 'C');
        pds::setIntero(c.data(), tc::TC_TABELLA_ELEMENTI_AGGIUNTIVI, TABELLA);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabco", c), 0);
        testing::creaArchivio("teagcont", "/usr/pag/base/teagcont");
        tabellaElementi(TABELLA, CONTRATTO);
        testing::creaArchivio("tabcoela", "/usr/pag/base/tabcoela");

        char* m = ctx_->anagraficaDipendente;
        const pds::Record a = anagrafica(12, 2024, ASSUNZIONE);
        std::memcpy(m, a.dati(), DIMENSIONE_RECORD);
        pds::setIntero(m, dip::DIP_PROGRESSIVO_LIVELLO, 4);
        char* b = ctx_.busta();
        std::memcpy(pds::posto(b, bu::BU_CONTRATTO), pds::posto(c.data(), tc::TC_CONTRATTO), 2);
        pds::setLettera(b, bu::BU_LIVELLO, 'C');
        pds::setData(b, bu::BU_DATA_ASSUNZIONE, ASSUNZIONE);
        pds::setLettera(ctx_->recordDitta, pds::ditte::DT_ELEMENTI_AGGIUNTIVI, 'S');
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    static pds::Record elementoCausa(int codice, const char* personalizzazione) {
        pds::Record d = prova::definizione(codice, personalizzazione, '+', 'M');
        pds::setLettera(d.dati(), pds::causa::CA_ELEMENTO_AGGIUNTIVO, 'X');
        return d;
    }
    static void tabellaElementi(int codice, int contratto) {
        std::string t(static_cast<std::size_t>(tea::tracciato.lunghezza), '\0');
        pds::setLettera(t.data(), tea::TEA_TIPO, 'A');
        pds::setIntero(t.data(), tea::TEA_CODICE, codice);
        pds::setIntero(t.data(), tea::TEA_CONTRATTO_NUMERO, contratto);
        pds::setLettera(t.data(), tea::TEA_VARIANTE, 'C');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/teagcont", t), 0);
    }
    static void scriviElemento(const Elemento& e) {
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcoela", elemento(e)), 0);
    }
    // A stored base payslip of the employee in a company, at a part-time percentage (0 = full
    // time), with its items of additional elements paid.
    static void bustaPagata(int azienda, int dipendente, int anno, int mese,
                            const char* percentuale, const char* pagato = nullptr) {
        char cartella[32];
        std::snprintf(cartella, sizeof cartella, "/usr/pag/%04d/", azienda);
        pds::Record b(bu::tracciato);
        b.setTesto(bu::BU_TIPO, "B");
        b.setIntero(bu::BU_ANNO, anno);
        b.setIntero(bu::BU_DIPENDENTE, dipendente);
        b.setIntero(bu::BU_MESE, mese);
        b.setTesto(bu::BU_GENERE, "B");
        if (std::strcmp(percentuale, "0") != 0) {
            b.setTesto(bu::BU_PART_TIME, "P");
            pds::setDec(b.dati(), bu::BU_PERCENTUALE_PART_TIME, testing::dec(percentuale));
        }
        ASSERT_EQ(testing::aggiungiRecord(std::string(cartella) + "buste", b.immagine()), 0);
        pds::Record c(cb::tracciato);
        c.setTesto(cb::CB_TIPO, "C");
        c.setIntero(cb::CB_ANNO, anno);
        c.setIntero(cb::CB_DIPENDENTE, dipendente);
        c.setIntero(cb::CB_MESE, mese);
        c.setTesto(cb::CB_GENERE, "B");
        pds::setIntero(c.dati(), cb::CB_CODICE, 1, 0);
        pds::setDec(c.dati(), cb::CB_IMPORTO, testing::dec("1900"), 0);
        if (pagato != nullptr) {
            pds::setIntero(c.dati(), cb::CB_CODICE, 700, 1);
            pds::setDec(c.dati(), cb::CB_IMPORTO, testing::dec(pagato), 1);
        }
        ASSERT_EQ(testing::aggiungiRecord(std::string(cartella) + "cbuste", c.immagine()), 0);
    }
    static void azienda(int codice) {
        pds::Record d(pds::ditte::tracciato);
        d.setTesto(pds::ditte::DT_TIPO, "A");
        d.setIntero(pds::ditte::DT_DITTA, codice);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", d.immagine()), 0);
        char cartella[32];
        std::snprintf(cartella, sizeof cartella, "/usr/pag/%04d/", codice);
        for (const char* a : {"buste", "cbuste", "dipprec", "dip"})
            testing::creaArchivio(a, std::string(cartella) + a);
    }
    std::string importoDovuto(const char* importo, int da, int annoDa, int a, int annoA) {
        char e[7], r[7];
        testing::dec(importo).salva(e, 7);
        sbImportoElementoContrattuale(ctx_.get(), r, e, annoDa, annoA, da, a,
                                      ctx_->anagraficaDipendente);
        return core::Dec::carica(r, 7).testo(2);
    }
    int righe() {
        int n = 0;
        while (n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx_.get(), n) > 0) ++n;
        return n;
    }

    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(ElementiAggiuntivi, ImportoProporzionatoAiMesiPagati) {
    // 1,200.00 over the twelve months of 2023, every month paid full time: the whole amount.
    for (int m = 1; m <= 12; ++m) bustaPagata(1, 12, 2023, m, "0");
    EXPECT_EQ(importoDovuto("1200", 1, 2023, 12, 2023), "1200.00");
    // Six months at 100 and six at 50 per cent part time: 9/12.
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
    for (int m = 1; m <= 12; ++m) bustaPagata(1, 12, 2023, m, m <= 6 ? "0" : "50");
    EXPECT_EQ(importoDovuto("1200", 1, 2023, 12, 2023), "900.00");
    // A period across the year (July 2023 to June 2024) of which five months were paid (hired in
    // October): 1,000.00 / 12 x 5, rounded, is 416.67; what a payslip already paid of it is taken
    // off, never below zero.
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    testing::creaArchivio("cbuste", "/usr/pag/0001/cbuste");
    for (int m = 10; m <= 12; ++m) bustaPagata(1, 12, 2023, m, "0");
    bustaPagata(1, 12, 2024, 1, "0", "100.00");
    bustaPagata(1, 12, 2024, 2, "0");
    EXPECT_EQ(importoDovuto("1000", 7, 2023, 6, 2024), "316.67");  // 416.67 - 100.00
    // The payslip in work (March), stored by an earlier calculation, counts its month but not
    // what it carries: 1,000.00 / 12 x 6 less 100.00.
    bustaPagata(1, 12, 2024, 3, "0", "900.00");
    EXPECT_EQ(importoDovuto("1000", 7, 2023, 6, 2024), "400.00");
    bustaPagata(1, 12, 2024, 4, "0", "900.00");
    EXPECT_EQ(importoDovuto("1000", 7, 2023, 6, 2024), "0.00");
}

TEST_F(ElementiAggiuntivi, MesiPagatiInUnAltraAziendaONelRapportoPrecedente) {
    // Company 2 paid the person, under his tax code, in January and February 2024; the employment
    // he came from directly (company 3, employee 50) in March; here, April to June.
    azienda(2);
    azienda(3);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0002/dip",
                                      anagrafica(40, 2024, core::numeroGiorno(2020, 1, 1))
                                          .immagine()),
              0);
    bustaPagata(2, 40, 2024, 1, "0");
    bustaPagata(2, 40, 2024, 2, "0", "50.00");
    pds::Record p(dp::tracciato);
    p.setTesto(dp::DPR_TIPO, "N");
    p.setIntero(dp::DPR_ANNO, 2024);
    p.setIntero(dp::DPR_DIPENDENTE, 12);
    p.setIntero(dp::DPR_PROGRESSIVO, 1);
    p.setTesto(dp::DPR_PASSAGGIO_DIRETTO, "S");
    p.setIntero(dp::DPR_ALTRA_AZIENDA, 3);
    p.setIntero(dp::DPR_ALTRO_DIPENDENTE, 50);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipprec", p.immagine()), 0);
    bustaPagata(3, 50, 2024, 3, "0");
    for (int m = 4; m <= 6; ++m) bustaPagata(1, 12, 2024, m, "0");
    // Six months of the twelve of 2024: 600.00, less the 50.00 company 2 paid.
    EXPECT_EQ(importoDovuto("1200", 1, 2024, 12, 2024), "550.00");
}

TEST_F(ElementiAggiuntivi, ElementoInVigorePrimaDellAssunzione) {
    struct Caso {
        const char* nome;
        Elemento e;
        bool altroRapporto;
        const char* atteso;  // nullptr: no row
    };
    const Caso casi[] = {
        {"dopo l'assunzione", {1, 701, "250.00", 3, 2024, core::numeroGiorno(2024, 3, 15)}, false,
         "250.00"},
        {"senza data", {1, 701, "250.00"}, false, "250.00"},
        {"prima dell'assunzione, nessun altro rapporto",
         {1, 700, "400.00", 3, 2024, core::numeroGiorno(2024, 1, 15)}, false, nullptr},
        {"prima dell'assunzione, in forza altrove",
         {1, 700, "400.00", 3, 2024, core::numeroGiorno(2024, 1, 15)}, true, "400.00"},
        {"di un altro mese", {1, 701, "250.00", 4, 2024}, false, nullptr},
        {"di un altro anno", {1, 701, "250.00", 3, 2023}, false, nullptr},
        {"senza importo", {1, 701, "0"}, false, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing::creaArchivio("tabcoela", "/usr/pag/base/tabcoela");
        testing::creaArchivio("dipprec", "/usr/pag/0001/dipprec");
        testing::creaArchivio("ditte", "/usr/pag/base/ditte");
        scriviElemento(c.e);
        if (c.altroRapporto) {
            // The same person was employed by company 2 until the end of February.
            azienda(2);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0002/dip",
                                              anagrafica(40, 2024, core::numeroGiorno(2019, 5, 2),
                                                         core::numeroGiorno(2024, 2, 29))
                                                  .immagine()),
                      0);
            pds::Record p(dp::tracciato);
            p.setTesto(dp::DPR_TIPO, "N");
            p.setIntero(dp::DPR_ANNO, 2024);
            p.setIntero(dp::DPR_DIPENDENTE, 12);
            p.setTesto(dp::DPR_PASSAGGIO_DIRETTO, "S");
            p.setIntero(dp::DPR_ALTRA_AZIENDA, 2);
            p.setIntero(dp::DPR_ALTRO_DIPENDENTE, 40);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipprec", p.immagine()), 0);
        }
        for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
        int conteggio = 1;
        sbInserisciElementiTeagcont(ctx_.get(), 'C', &conteggio);
        if (c.atteso == nullptr) {
            EXPECT_EQ(conteggio, 1);
            EXPECT_EQ(righe(), 1);
        } else {
            EXPECT_EQ(conteggio, 2);
            EXPECT_EQ(codiceRiga(ctx_.get(), 1), c.e.codice);
            EXPECT_EQ(pds::lettera(riga(ctx_.get(), 1), f::RCB_TIPO), 'C');
            EXPECT_EQ(pds::dec(riga(ctx_.get(), 1), f::RCB_IMPORTO_UNITARIO),
                      testing::dec(c.atteso));
        }
    }
}

TEST_F(ElementiAggiuntivi, QualeTabellaEQualiBuste) {
    scriviElemento({1, 701, "250.00"});
    std::vector<char> t(DIMENSIONE_RECORD, '\0');
    // The contract's table.
    EXPECT_EQ(fnCodiceTabellaTeagcont(ctx_.get(), t.data()), TABELLA);
    // A company table of another agreement is passed over for the contract's.
    tabellaElementi(5, 99);
    pds::setIntero(ctx_->recordDitta, pds::ditte::DT_TABELLA_ELEMENTI_AGGIUNTIVI, 5);
    EXPECT_EQ(fnCodiceTabellaTeagcont(ctx_.get(), t.data()), TABELLA);
    // The employee's own table wins; one that does not exist gives none at all.
    pds::setIntero(ctx_->datiSupplementariDipendente, pds::dipa::DA_TABELLA_ELEMENTI_AGGIUNTIVI, 8);
    EXPECT_EQ(fnCodiceTabellaTeagcont(ctx_.get(), t.data()), 0);
    int conteggio = 0;
    sbInserisciElementiTeagcont(ctx_.get(), 'C', &conteggio);
    EXPECT_EQ(conteggio, 0);
    pds::setIntero(ctx_->datiSupplementariDipendente, pds::dipa::DA_TABELLA_ELEMENTI_AGGIUNTIVI, 0);
    // The option of the company is off; then a further payslip of the month and the 13th month's
    // additional payslip take no element; the base payslip does.
    struct Caso {
        char opzione, genere, sottogenere;
        int numero;
        int atteso;
    };
    for (const Caso& c : {Caso{'N', 'B', ' ', 0, 0}, Caso{'S', 'B', ' ', 1, 0},
                          Caso{'S', 'A', 'T', 0, 0}, Caso{'S', 'A', 'N', 0, 1},
                          Caso{'S', 'B', ' ', 0, 1}}) {
        pds::setLettera(ctx_->recordDitta, pds::ditte::DT_ELEMENTI_AGGIUNTIVI, c.opzione);
        pds::setLettera(ctx_.busta(), bu::BU_GENERE, c.genere);
        pds::setLettera(ctx_.busta(), bu::BU_SOTTOGENERE, c.sottogenere);
        pds::setIntero(ctx_.busta(), bu::BU_NUMERO, c.numero);
        sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], 0);
        conteggio = 0;
        sbInserisciElementiTeagcont(ctx_.get(), 'C', &conteggio);
        EXPECT_EQ(conteggio, c.atteso) << c.opzione << c.genere << c.sottogenere << c.numero;
    }
    // A full grid takes nothing.
    conteggio = riga_causale::NUMERO_RIGHE;
    sbInserisciElementiTeagcont(ctx_.get(), 'C', &conteggio);
    EXPECT_EQ(conteggio, riga_causale::NUMERO_RIGHE);
}

TEST_F(ElementiAggiuntivi, ApprendistaPerIntervalloSoloSullaBustaBase) {
    // An apprentice hired on 1 March 2023: his March 2024 payslip falls in the second interval.
    const int32_t assunto = core::numeroGiorno(2023, 3, 1);
    pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE, assunto);
    pds::setData(ctx_.busta(), bu::BU_DATA_ASSUNZIONE, assunto);
    pds::setData(ctx_.busta(), bu::BU_PERIODO_FINE, core::numeroGiorno(2024, 3, 31));
    testing::creaArchivio("tabcoint", "/usr/pag/base/tabcoint");
    for (const int numero : {1, 2}) {
        std::string r(tv::LUNGHEZZA, '\0');
        pds::setLettera(r.data(), td::TD_TIPO, '1');
        pds::setIntero(r.data(), td::TD_CONTRATTO, CONTRATTO);
        pds::setLettera(r.data(), td::TD_VARIANTE, 'C');
        pds::setLettera(r.data(), td::TD_GENERE, 'A');
        pds::setIntero(r.data(), td::TD_PROGRESSIVO, 4);
        pds::setIntero(r.data(), td::TD_NUMERO, numero);
        pds::setIntero(r.data(), tv::TV_INT_NUMERO, numero);
        pds::setIntero(r.data(), tv::TV_INT_MESI, 12);
        pds::setDec(r.data(), tv::TV_INT_PERCENTUALE, core::Dec::daIntero(60 + 10 * numero));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcoint", r), 0);
    }
    // Three apprentices' elements: of the first interval, of the second, of every interval.
    for (const auto& [numero, selettore, importo] :
         {std::tuple{1, 1, "111.00"}, std::tuple{2, 2, "222.00"}, std::tuple{3, 0, "333.00"}}) {
        std::string r(tv::LUNGHEZZA, '\0');
        pds::setLettera(r.data(), td::TD_TIPO, '1');
        pds::setIntero(r.data(), td::TD_CONTRATTO, CONTRATTO);
        pds::setLettera(r.data(), td::TD_VARIANTE, 'C');
        pds::setLettera(r.data(), td::TD_GENERE, 'A');
        pds::setIntero(r.data(), td::TD_PROGRESSIVO, 4);
        pds::setIntero(r.data(), td::TD_TABELLA, TABELLA);
        pds::setIntero(r.data(), td::TD_NUMERO_TABELLA, numero);
        pds::setIntero(r.data(), tv::TV_ELAA_CAUSALE, 701);
        pds::setDec(r.data(), tv::TV_ELAA_IMPORTO, testing::dec(importo));
        pds::setLettera(r.data(), tv::TV_ELAA_TIPO_RIGA, 'C');
        pds::setIntero(r.data(), tv::TV_ELAA_SELETTORE, selettore);
        pds::setIntero(r.data(), tv::TV_ELAA_MESE, 3);
        pds::setIntero(r.data(), tv::TV_ELAA_ANNO, 2024);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/tabcoela", r), 0);
    }
    int conteggio = 0;
    sbInserisciElementiTeagcontApprendista(ctx_.get(), 'C', &conteggio);
    ASSERT_EQ(conteggio, 2);
    EXPECT_EQ(pds::dec(riga(ctx_.get(), 0), f::RCB_IMPORTO_UNITARIO), testing::dec("222.00"));
    EXPECT_EQ(pds::dec(riga(ctx_.get(), 1), f::RCB_IMPORTO_UNITARIO), testing::dec("333.00"));
    // The additional payslip with option 'N' takes none of them.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n)
        sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
    pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'A');
    pds::setLettera(ctx_.busta(), bu::BU_SOTTOGENERE, 'N');
    conteggio = 0;
    sbInserisciElementiTeagcontApprendista(ctx_.get(), 'C', &conteggio);
    EXPECT_EQ(conteggio, 0);
}

// The notice of an element due in the month: shown once, for the main base payslip, the element
// of the row letter asked and of the payslip's month; never with the company option off.
TEST_F(ElementiAggiuntivi, AvvisoDellElementoDelMese) {
    scriviElemento({1, 701, "250.00"});
    scriviElemento({2, 700, "100.00"});
    struct Caso {
        const char* nome;
        char opzione, lettera;
        int mese, numero;
        std::size_t avvisi;
    } casi[] = {
        {"element of March", 'S', 'C', 3, 0, 1},   {"no element in April", 'S', 'C', 4, 0, 0},
        {"payslip number 1", 'S', 'C', 3, 1, 0},   {"another row letter", 'S', 'T', 3, 0, 0},
        {"company option off", 'N', 'C', 3, 0, 0},
    };
    for (const Caso& c : casi) {
        pds::setLettera(ctx_->recordDitta, pds::ditte::DT_ELEMENTI_AGGIUNTIVI, c.opzione);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, c.mese);
        pds::setIntero(ctx_.busta(), bu::BU_NUMERO, c.numero);
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        if (c.avvisi != 0)
            prompt.atteso(base::GenereMessaggio::Avviso,
                          "EROGAZIONE ELEMENTI CONTRATTUALI AGGIUNTIVI\n\nL'importo esposto");
        sbVerificaProgressioneLivello(ctx_.get(), c.lettera);
        EXPECT_EQ(prompt.mostrati().size(), c.avvisi) << c.nome;
        EXPECT_EQ(righe(), 0) << c.nome;
    }
}

}  // namespace
}  // namespace kal::payslip
