// The surcharge instalments a payslip withholds (municipal, regional, municipal advance) and the
// withholding items the preparation inserts for them, with their suspension twins; the refund of
// the 2011 tax-return advances withheld at 99 % instead of 82 %.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/imposta/addizionali_rate.hpp"
#include "payslip_engine/imposta/causali_addizionali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/tests/fixture_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "testing/decimali_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace f = prova::rcb;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dd = pds::dipd;
namespace fs = std::filesystem;
using testing::dec;

constexpr int DIPENDENTE = 12;

// An instalment plan of the employee's other data of 2024.
struct Piano {
    int primoMese;
    int rate;
    const char* rata;
    const char* residuo;
};

class CausaliAddizionali : public ::testing::Test {
  protected:
    void SetUp() override {
        valoriModulo().flagValuta = 1;
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        char* a = ctx_->anagraficaDipendente;
        pds::recordVuoto(dip::tracciato, a);
        pds::setIntero(a, dip::DIP_NUMERO, DIPENDENTE);
        pds::setIntero(a, dip::DIP_ANNO, 2024);
        pds::setData(a, dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2019, 9, 2));
    }
    void TearDown() override {
        valoriModulo().flagValuta = 0;
        env::impostaCartellaCorrente("");
    }
    // The 2023 adjustment of a worker with 30,000.00 of income living in Milan (Lombardy bands
    // 1.23/1.58/1.72 %: 424.30; Milan 0.80 %: 240.00, of which 72.00 paid as 2023 advance): the
    // regional surcharge in 11 instalments from January, the municipal balance of 168.00 in 11,
    // and the 2024 advance (30 % of 240.00) in 9 instalments from March.
    void altriDati(const Piano& comunale = {1, 11, "15.27", "168.00"},
                   const Piano& regionale = {1, 11, "38.57", "424.30"},
                   const Piano& acconto = {3, 9, "8.00", "72.00"}) {
        testing::creaArchivio("dipd", "/usr/pag/0001/dipd");
        pds::Record d(dd::tracciato);
        d.setIntero(dd::DD_ANNO, 2024);
        d.setIntero(dd::DD_DIPENDENTE, DIPENDENTE);
        auto piano = [&d](const Piano& p, const pds::Campo& mese, const pds::Campo& rate,
                          const pds::Campo& rata, const pds::Campo& residuo) {
            d.setIntero(mese, p.primoMese);
            d.setIntero(rate, p.rate);
            pds::setDec(d.dati(), rata, dec(p.rata));
            pds::setDec(d.dati(), residuo, dec(p.residuo));
        };
        piano(comunale, dd::DD_COMUNALE_PRIMO_MESE, dd::DD_COMUNALE_NUMERO_RATE,
              dd::DD_COMUNALE_RATA, dd::DD_COMUNALE_RESIDUO);
        piano(regionale, dd::DD_REGIONALE_PRIMO_MESE, dd::DD_REGIONALE_NUMERO_RATE,
              dd::DD_REGIONALE_RATA, dd::DD_REGIONALE_RESIDUO);
        piano(acconto, dd::DD_ACCONTO_PRIMO_MESE, dd::DD_ACCONTO_NUMERO_RATE, dd::DD_ACCONTO_RATA,
              dd::DD_ACCONTO_RESIDUO);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipd", d.immagine()), 0);
        // What is still due, as the payslip's header load takes it with no unposted payslip.
        dec(comunale.residuo).salva(ctx_->progressivi.addizionaliComunali, 7);
        dec(regionale.residuo).salva(ctx_->progressivi.addizionaliRegionali, 7);
        dec(acconto.residuo).salva(ctx_->progressivi.accontoComunale, 7);
    }
    // The employee's earlier payslips of the month, by category.
    void busteDelMese(int mese, const std::string& categorie) {
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        for (std::size_t i = 0; i < categorie.size(); ++i) {
            pds::Record b(bu::tracciato);
            b.setTesto(bu::BU_TIPO, "B");
            b.setIntero(bu::BU_ANNO, 2024);
            b.setIntero(bu::BU_DIPENDENTE, DIPENDENTE);
            b.setIntero(bu::BU_MESE, mese);
            b.setTesto(bu::BU_GENERE, "B");
            b.setIntero(bu::BU_NUMERO, static_cast<long>(i));
            pds::setLettera(b.dati(), bu::BU_STATO_RAPPORTO, categorie[i]);
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", b.immagine()), 0);
        }
    }
    // The withholding items and their suspension twins (the second COMSOS of category '7').
    void definizioni() {
        auto d = [](int codice, const char* nome, char segno, char categoria = ' ') {
            pds::Record r = prova::definizione(codice, nome, segno, 'M');
            pds::setLettera(r.dati(), pds::causa::CA_CATEGORIA, categoria);
            return r;
        };
        prova::scriviDefinizioni({d(420, "COMUN ", '-'), d(421, "REGION", '-'),
                                  d(422, "COMACC", '-'), d(430, "COMSOS", '+'),
                                  d(431, "COMSOS", '+', '7'), d(433, "REGSOS", '+')});
    }
    void sospensione(int32_t fine, char categoria7) {
        char* a = ctx_->anagraficaDipendente;
        pds::setLettera(a, dip::DIP_RITENUTE_SOSPESE, 'S');
        pds::setData(a, dip::DIP_DATA_SOSPENSIONE, fine);
        testing::creaArchivio("dipc", "/usr/pag/0001/dipc");
        pds::Record c(pds::dipc::tracciato);
        c.setTesto(pds::dipc::DC_TIPO, "A");
        c.setIntero(pds::dipc::DC_NUMERO, DIPENDENTE);
        c.setIntero(pds::dipc::DC_ANNO, 2024);
        pds::setLettera(c.dati(), pds::dipc::DC_SOSPENSIONE_ADDIZIONALI, categoria7);
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipc", c.immagine()), 0);
    }
    // `n` contract rows, as the preparation leaves them before the withholdings.
    void righeContratto(int n) {
        for (int i = 0; i < n; ++i)
            prova::riga(ctx_.get(), i, i < 3 ? 'T' : 'C', 1 + i);
    }
    std::string rata(int tipo) {
        char importo[7];
        const int esito = fnImportoRataAddizionale(ctx_.get(), importo, tipo);
        const std::string testo = core::Dec::carica(importo, 7).testo(2);
        return esito == 0 ? "nessuna (" + testo + ")" : testo;
    }
    testing::RadiceTemporanea radice_;
    prova::Contesto ctx_;
};

TEST_F(CausaliAddizionali, LaRataDelMeseSecondoIlPianoEIlMese) {
    altriDati();
    struct Caso {
        int mese;
        const char* comunale;
        const char* regionale;
        const char* acconto;
    };
    const Caso casi[] = {
        {1, "15.27", "38.57", "nessuna (0.00)"},
        {3, "15.27", "38.57", "8.00"},
        // The last instalment takes what is still due.
        {11, "168.00", "424.30", "72.00"},
        {12, "nessuna (0.00)", "nessuna (0.00)", "nessuna (0.00)"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.mese);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, c.mese);
        EXPECT_EQ(rata(RATA_COMUNALE), c.comunale);
        EXPECT_EQ(rata(RATA_REGIONALE), c.regionale);
        EXPECT_EQ(rata(RATA_ACCONTO_COMUNALE), c.acconto);
    }
}

TEST_F(CausaliAddizionali, LaRataEntroIlResiduoESoloDoveIlPianoLaConsente) {
    // An instalment larger than what is still due withholds only the amount still due.
    altriDati({1, 11, "15.27", "10.00"}, {1, 11, "38.57", "0"}, {3, 9, "0", "72.00"});
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 4);
    EXPECT_EQ(rata(RATA_COMUNALE), "10.00");
    EXPECT_EQ(rata(RATA_REGIONALE), "nessuna (0.00)");         // nothing still due
    EXPECT_EQ(rata(RATA_ACCONTO_COMUNALE), "nessuna (0.00)");  // no instalment amount

    // The employee who is not to pay the municipal advance.
    altriDati();
    pds::setLettera(ctx_->anagraficaDipendente, dip::DIP_SENZA_ACCONTO_COMUNALE, 'S');
    EXPECT_EQ(rata(RATA_ACCONTO_COMUNALE), "nessuna (0.00)");
    EXPECT_EQ(rata(RATA_COMUNALE), "15.27");

    // An additional payslip takes no instalment.
    pds::setLettera(ctx_.busta(), bu::BU_GENERE, 'A');
    EXPECT_EQ(rata(RATA_COMUNALE), "nessuna (0.00)");
}

TEST_F(CausaliAddizionali, UnaBustaSuccessivaDelMesePrendeLaRataSoloDopoPosizioniSospese) {
    altriDati();
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 4);
    pds::setIntero(ctx_.busta(), bu::BU_NUMERO, 1);
    struct Caso {
        const char* categorie;  // of the payslips 0.. before the one in work
        const char* atteso;
    };
    for (const Caso& c : {Caso{"2", "15.27"}, Caso{"7", "15.27"}, Caso{"1", "nessuna (0.00)"}}) {
        SCOPED_TRACE(c.categorie);
        busteDelMese(4, c.categorie);
        EXPECT_EQ(rata(RATA_COMUNALE), c.atteso);
    }
}

TEST_F(CausaliAddizionali, AllaCessazioneIlResiduoDelConguaglio) {
    altriDati();
    definizioni();
    char* b = ctx_.busta();
    pds::setIntero(b, bu::BU_MESE, 6);
    pds::setData(b, bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 6, 30));
    pds::setDec(b, bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE, dec("97.40"));
    pds::setDec(b, bu::BU_ADDIZIONALE_REGIONALE_DA_TRATTENERE, dec("231.42"));
    EXPECT_EQ(rata(RATA_COMUNALE), "97.40");
    EXPECT_EQ(rata(RATA_REGIONALE), "231.42");

    // Without the adjustment the advance is not withheld, and its rows go.
    prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    prova::riga(ctx_.get(), 1, 'C', 422, "COMACC");
    prova::riga(ctx_.get(), 2, 'C', 433, "ACCSOS");
    pds::setLettera(riga(ctx_.get(), 2), f::RCB_SEGNO, '+');
    EXPECT_EQ(rata(RATA_ACCONTO_COMUNALE), "nessuna (0.00)");
    EXPECT_EQ(codiceRiga(ctx_.get(), 0), 1);
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 0);
    // On the adjustment payslip it applies, at zero until the adjustment settles it.
    pds::setLettera(b, bu::BU_CONGUAGLIO_FISCALE, 'C');
    EXPECT_EQ(rata(RATA_ACCONTO_COMUNALE), "0.00");

    // A leaver in December withholds nothing.
    pds::setIntero(b, bu::BU_MESE, 12);
    pds::setData(b, bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 12, 31));
    EXPECT_EQ(rata(RATA_COMUNALE), "nessuna (0.00)");
}

TEST_F(CausaliAddizionali, SenzaAltriDatiNessunaRata) {
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 4);
    EXPECT_EQ(rata(RATA_COMUNALE), "nessuna (0.00)");
    EXPECT_EQ(rata(5), "nessuna (0.00)");  // a kind that does not exist
}

TEST_F(CausaliAddizionali, LeRigheGiaInBustaPrendonoLaRataDelMese) {
    altriDati();
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 11);
    prova::riga(ctx_.get(), 0, 'T', 1, "PAGBAS");
    prova::riga(ctx_.get(), 1, 'C', 420, "COMUN ");
    prova::riga(ctx_.get(), 2, 'C', 421, "REGION");
    prova::riga(ctx_.get(), 3, 'C', 430, "COMSOS");
    prova::riga(ctx_.get(), 4, 'C', 433, "REGSOS");  // a '-' twin is not valued
    prova::riga(ctx_.get(), 5, 'C', 422, "COMACC");
    const char segni[] = {'+', '-', '-', '+', '-', '-'};
    for (int n = 0; n < 6; ++n) {
        pds::setLettera(riga(ctx_.get(), n), f::RCB_SEGNO, segni[n]);
        pds::setDec(riga(ctx_.get(), n), f::RCB_IMPORTO_UNITARIO, dec("99.99"));
    }
    EXPECT_EQ(sbValorizzaCausaliAddizionali(ctx_.get()), 0);
    struct Atteso {
        const char* unitario;
        const char* importo;
    };
    // November is the last instalment: what is still due.
    const Atteso attesi[] = {{"99.99", "0.00"},    {"168.00", "-168.00"}, {"424.30", "-424.30"},
                             {"168.00", "168.00"}, {"99.99", "0.00"},     {"72.00", "-72.00"}};
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(testing::importo(riga(ctx_.get(), n), f::RCB_IMPORTO_UNITARIO),
                  attesi[n].unitario);
        EXPECT_EQ(testing::importo(riga(ctx_.get(), n), f::RCB_IMPORTO), attesi[n].importo);
    }
    // December is past every plan: the rows stay, at zero.
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 12);
    sbValorizzaCausaliAddizionali(ctx_.get());
    EXPECT_EQ(testing::importo(riga(ctx_.get(), 1), f::RCB_IMPORTO), "0.00");
    EXPECT_EQ(codiceRiga(ctx_.get(), 5), 422);

    // A leaver without the adjustment: the advance rows go, the rows after them are still valued.
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 6);
    pds::setData(ctx_.busta(), bu::BU_DATA_CESSAZIONE, core::numeroGiorno(2024, 6, 30));
    pds::setDec(ctx_.busta(), bu::BU_ADDIZIONALE_COMUNALE_DA_TRATTENERE, dec("97.40"));
    prova::riga(ctx_.get(), 1, 'C', 422, "COMACC");
    prova::riga(ctx_.get(), 5, 'C', 420, "COMUN ");
    sbValorizzaCausaliAddizionali(ctx_.get());
    EXPECT_EQ(codiceRiga(ctx_.get(), 1), 421);
    EXPECT_EQ(codiceRiga(ctx_.get(), 4), 420);
    EXPECT_EQ(testing::importo(riga(ctx_.get(), 4), f::RCB_IMPORTO), "-97.40");
    EXPECT_EQ(codiceRiga(ctx_.get(), 5), 0);

    // The company's shifted month with the hiring in the month leaves the rows alone.
    pds::setLettera(ctx_->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO, 'S');
    pds::setData(ctx_->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
                 core::numeroGiorno(2024, 6, 3));
    const std::string prima = prova::griglia(ctx_.get());
    EXPECT_EQ(sbValorizzaCausaliAddizionali(ctx_.get()), 1);
    EXPECT_EQ(prova::griglia(ctx_.get()), prima);
}

TEST_F(CausaliAddizionali, LeRigheDelleAddizionaliEntranoNellaGriglia) {
    altriDati();
    definizioni();
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 4);
    righeContratto(3);
    isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
    ASSERT_TRUE(causa);
    int conteggio = 3;
    testing::PromptScriptato prompt;  // no message is expected
    EXPECT_EQ(fnInserisciCausaleAddizionale(ctx_.get(), "COMUN ", 0, ' ', &conteggio, causa), 1);
    EXPECT_EQ(fnInserisciCausaleAddizionale(ctx_.get(), "REGION", 1, ' ', &conteggio, causa), 1);
    EXPECT_EQ(fnInserisciCausaleAddizionale(ctx_.get(), "COMACC", 2, '-', &conteggio, causa), 1);
    EXPECT_EQ(conteggio, 6);
    struct Atteso {
        int codice;
        const char* rata;
    };
    const Atteso attesi[] = {{420, "15.27"}, {421, "38.57"}, {422, "8.00"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const char* r = riga(ctx_.get(), 3 + i);
        EXPECT_EQ(codiceRiga(ctx_.get(), 3 + i), attesi[i].codice);
        EXPECT_EQ(pds::lettera(r, f::RCB_TIPO), 'C');
        EXPECT_EQ(pds::lettera(r, f::RCB_SEGNO), '-');
        EXPECT_EQ(testing::importo(r, f::RCB_IMPORTO_UNITARIO), attesi[i].rata);
        EXPECT_EQ(pds::lettera(r, f::RCB_BLOCCATA), 1);
        EXPECT_EQ(pds::testo(r, f::RCB_DESCRIZIONE).substr(0, 5), "Voce ");
    }
    EXPECT_EQ(codiceRiga(ctx_.get(), 6), 0);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(CausaliAddizionali, LaGemellaDellaRitenutaSospesa) {
    altriDati();
    definizioni();
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 4);
    righeContratto(3);
    struct Caso {
        const char* nome;
        int32_t fine;
        char categoria7;
        int codiceGemella;  // 0: none
    };
    const Caso casi[] = {
        {"sospensione in corso", core::numeroGiorno(2024, 12, 31), ' ', 430},
        {"gemella di categoria 7", core::numeroGiorno(2024, 4, 30), 'X', 431},
        {"sospensione finita a marzo", core::numeroGiorno(2024, 3, 31), ' ', 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (int n = 3; n < RIGHE_CONTESTO; ++n)
            sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], n);
        sospensione(c.fine, c.categoria7);
        isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
        int conteggio = 3;
        EXPECT_EQ(fnInserisciCausaleAddizionale(ctx_.get(), "COMUN ", 0, '-', &conteggio, causa),
                  1);
        EXPECT_EQ(codiceRiga(ctx_.get(), 3), 420);
        EXPECT_EQ(codiceRiga(ctx_.get(), 4), c.codiceGemella);
        EXPECT_EQ(conteggio, c.codiceGemella == 0 ? 4 : 5);
        if (c.codiceGemella != 0) {
            const char* r = riga(ctx_.get(), 4);
            EXPECT_EQ(pds::lettera(r, f::RCB_SEGNO), '+');
            EXPECT_EQ(testing::importo(r, f::RCB_IMPORTO_UNITARIO), "15.27");
        }
    }
}

TEST_F(CausaliAddizionali, LaGrigliaPienaNonCambiaENessunaRigaOltreLa39) {
    altriDati();
    definizioni();
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 4);
    sospensione(core::numeroGiorno(2024, 12, 31), ' ');
    isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');

    // Every row in use: nothing changes and the answer is 0.
    righeContratto(riga_causale::NUMERO_RIGHE);
    const std::string piena(&ctx_->righeCausali[0][0], sizeof ctx_->righeCausali);
    int conteggio = riga_causale::NUMERO_RIGHE;
    EXPECT_EQ(fnInserisciCausaleAddizionale(ctx_.get(), "COMUN ", 0, ' ', &conteggio, causa), 0);
    EXPECT_EQ(conteggio, riga_causale::NUMERO_RIGHE);
    EXPECT_EQ(std::string(&ctx_->righeCausali[0][0], sizeof ctx_->righeCausali), piena);

    // One row left: the withholding takes it, its twin finds no room and the work row stays
    // untouched.
    sbAzzeraRigaCausale(&ctx_->righeCausali[0][0], riga_causale::NUMERO_RIGHE - 1);
    conteggio = riga_causale::NUMERO_RIGHE - 1;
    EXPECT_EQ(fnInserisciCausaleAddizionale(ctx_.get(), "COMUN ", 0, ' ', &conteggio, causa), 1);
    EXPECT_EQ(conteggio, riga_causale::NUMERO_RIGHE);
    EXPECT_EQ(codiceRiga(ctx_.get(), riga_causale::NUMERO_RIGHE - 1), 420);
    EXPECT_EQ(codiceRiga(ctx_.get(), riga_causale::NUMERO_RIGHE), 0);
}

TEST_F(CausaliAddizionali, NienteDaTrattenereOVoceNonDisponibile) {
    altriDati();
    definizioni();
    righeContratto(3);
    const std::string prima = prova::griglia(ctx_.get());
    struct Caso {
        const char* nome;
        int mese;
        const char* personalizzazione;
        int selezione;
        char segno;
        bool assuntoNelMese;
        const char* messaggio;  // the error expected, or none
    };
    const Caso casi[] = {
        {"fuori dal piano", 12, "COMUN ", 0, ' ', false, nullptr},
        {"segno che nessuna definizione ha", 4, "REGION", 1, '+', false, "REGION"},
        {"mese sfalsato con assunzione nel mese", 4, "COMUN ", 0, ' ', true, nullptr},
        {"assistenza fiscale senza piano del 730", 4, "IRPVER", 3, '-', false, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pds::setIntero(ctx_.busta(), bu::BU_MESE, c.mese);
        pds::setLettera(ctx_->recordDitta, pds::ditte::DT_ORARIO_CALCOLATO,
                        c.assuntoNelMese ? 'S' : 'N');
        pds::setData(
            ctx_->anagraficaDipendente, dip::DIP_DATA_ASSUNZIONE,
            c.assuntoNelMese ? core::numeroGiorno(2024, 4, 8) : core::numeroGiorno(2019, 9, 2));
        isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
        testing::PromptScriptato prompt;
        if (c.messaggio != nullptr)
            prompt.atteso(base::GenereMessaggio::Avviso, c.messaggio);
        int conteggio = 3;
        EXPECT_EQ(fnInserisciCausaleAddizionale(ctx_.get(), c.personalizzazione, c.selezione,
                                                c.segno, &conteggio, causa),
                  0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(conteggio, 3);
        EXPECT_EQ(prova::griglia(ctx_.get()), prima);
    }
}

TEST_F(CausaliAddizionali, ArchivioDelleCausaliMancanteOTroncato) {
    altriDati();
    pds::setIntero(ctx_.busta(), bu::BU_MESE, 4);
    righeContratto(3);
    const std::string prima = prova::griglia(ctx_.get());
    const std::string reale = env::percorsoReale(ARCHIVIO_CAUSA);
    struct Caso {
        const char* nome;
        int lunghezza;  // 0: no archive
        const char* messaggio;
    };
    for (const Caso& c :
         {Caso{"mancante", 0, "in apertura archivio: /usr/pag/base/causa"},
          Caso{"record troncati", 1000, "in lettura archivio : /usr/pag/base/causa"}}) {
        SCOPED_TRACE(c.nome);
        isam::rilasciaArchivio(ARCHIVIO_CAUSA);
        for (const char* ext : {".dat", ".idx", ".dat-wal", ".dat-shm"})
            fs::remove(reale + ext);
        if (c.lunghezza > 0) {
            fs::create_directories(fs::path(reale).parent_path());
            const auto chiavi = pds::descrizioniChiavi(pds::causa::tracciato);
            ASSERT_GE(isam::ais_build(reale.c_str(), c.lunghezza, 0, chiavi.data(),
                                      static_cast<int>(chiavi.size()), 'C'),
                      0);
        }
        isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
        testing::PromptScriptato prompt;
        prompt.atteso(base::GenereMessaggio::Errore, c.messaggio);
        int conteggio = 3;
        EXPECT_EQ(fnInserisciCausaleAddizionale(ctx_.get(), "COMUN ", 0, ' ', &conteggio, causa),
                  0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(conteggio, 3);
        EXPECT_EQ(prova::griglia(ctx_.get()), prima);
    }
    // A null grid pointer (no context) or a null count is refused without a write.
    int conteggio = 3;
    isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
    EXPECT_EQ(fnInserisciCausaleAddizionale(nullptr, "COMUN ", 0, ' ', &conteggio, causa), 0);
    EXPECT_EQ(fnInserisciCausaleAddizionale(ctx_.get(), "COMUN ", 0, ' ', nullptr, causa), 0);
    EXPECT_EQ(prova::griglia(ctx_.get()), prima);
}

// The November 2011 base payslip of an employee whose master asks for the refund: 170.00 of
// IRPAC2 from his other data (500.00 and 490.00) and 102.00 of IRPAC4 from his supplementary
// data (300.00 and 294.00). A December payslip after a November one that carries the refund gets
// none; an employee not asking for it gets nothing (-1).
TEST_F(CausaliAddizionali, RimborsoAccontiIrpef2011) {
    namespace da = pds::dipa;
    namespace cb = pds::cbuste;
    prova::scriviDefinizioni(
        {prova::definizione(450, "IRPAC2", '+', 'M'), prova::definizione(451, "IRPAC4", '+', 'M')});
    for (const char* a : {"dipd", "dipa", "buste", "cbuste"})
        testing::creaArchivio(a, std::string("/usr/pag/0001/") + a);
    char* a = ctx_->anagraficaDipendente;
    pds::setIntero(a, dip::DIP_ANNO, 2011);
    pds::setLettera(a, dip::DIP_RIMBORSO_ACCONTI_2011, 'S');
    pds::Record altri(dd::tracciato);
    altri.setIntero(dd::DD_ANNO, 2011);
    altri.setIntero(dd::DD_DIPENDENTE, DIPENDENTE);
    pds::setDec(altri.dati(), dd::DD_PRIMO_ACCONTO_IRPEF, dec("500"));
    pds::setDec(altri.dati(), dd::DD_SECONDO_ACCONTO_IRPEF, dec("490"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipd", altri.immagine()), 0);
    std::string supplementari(2048, '\0');
    pds::setLettera(supplementari.data(), dip::DIP_TIPO, 'A');
    pds::setIntero(supplementari.data(), dip::DIP_NUMERO, DIPENDENTE);
    pds::setIntero(supplementari.data(), dip::DIP_ANNO, 2011);
    pds::setDec(supplementari.data(), da::DA_PRIMO_ACCONTO_IRPEF, dec("300"));
    pds::setDec(supplementari.data(), da::DA_SECONDO_ACCONTO_IRPEF, dec("294"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dipa", supplementari), 0);
    ctx_->progressivi.primoMeseRate = 7;
    char* b = ctx_.busta();
    b[0] = 'B';
    pds::setIntero(b, bu::BU_ANNO, 2011);
    pds::setIntero(b, bu::BU_DIPENDENTE, DIPENDENTE);
    pds::setIntero(b, bu::BU_MESE, 11);
    pds::setLettera(b, bu::BU_GENERE, 'B');
    pds::setLettera(b, bu::BU_STATO_RAPPORTO, '1');
    auto righe = [&]() {
        std::string t;
        for (int n = 0; n < 40 && codiceRiga(ctx_.get(), n) != 0; ++n)
            t += std::string(pds::testo(riga(ctx_.get(), n), f::RCB_PERSONALIZZAZIONE)) + " " +
                 testing::importo(riga(ctx_.get(), n), f::RCB_IMPORTO_UNITARIO) + ";";
        return t;
    };
    testing::PromptScriptato prompt;  // no message is expected
    {
        isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
        int conteggio = 0;
        EXPECT_EQ(fnRimborsoAccontiIrpef2011(ctx_.get(), &conteggio, causa), 0);
        EXPECT_EQ(conteggio, 2);
        EXPECT_EQ(righe(), "IRPAC2 170.00;IRPAC4 102.00;");
    }

    // The November payslip stored with its IRPAC2 row: December gets nothing.
    pds::Record novembre(bu::tracciato);
    std::memcpy(novembre.dati(), b, 10);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", novembre.immagine()), 0);
    pds::Record voci(cb::tracciato);
    prova::copiaChiave(voci.dati(), b, 'C');
    voci.setIntero(cb::CB_CODICE, 450);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/cbuste", voci.immagine()), 0);
    std::memset(&ctx_->righeCausali[0][0], 0, sizeof ctx_->righeCausali);
    pds::setIntero(b, bu::BU_MESE, 12);
    {
        isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
        int conteggio = 0;
        EXPECT_EQ(fnRimborsoAccontiIrpef2011(ctx_.get(), &conteggio, causa), 0);
        EXPECT_EQ(righe(), "");
        pds::setLettera(a, dip::DIP_RIMBORSO_ACCONTI_2011, 'N');
        EXPECT_EQ(fnRimborsoAccontiIrpef2011(ctx_.get(), &conteggio, causa), -1);
    }
    EXPECT_TRUE(prompt.esaurito());
}

}  // namespace
}  // namespace kal::payslip
