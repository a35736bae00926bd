// The host's queries on the company's payslips before a new payslip (whether an employee already
// has one, the base payslip of the month), the two orders by cost centre added to the payslip
// archive, and the days or hours of a leave item worked out from the calendar.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "payslip_engine/interfaccia/ore_evento_permesso.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/lettura_archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace bu = pds::buste;
using core::Dec;

struct Busta {
    int dipendente;
    int anno;
    int mese;
    char genere;
    int numero;
    int centroCosto;
};

pds::Record busta(const Busta& b) {
    pds::Record r(bu::tracciato);
    r.setTesto(bu::BU_TIPO, "B");
    r.setIntero(bu::BU_ANNO, b.anno);
    r.setIntero(bu::BU_DIPENDENTE, b.dipendente);
    r.setIntero(bu::BU_MESE, b.mese);
    r.setTesto(bu::BU_GENERE, std::string(1, b.genere));
    r.setIntero(bu::BU_NUMERO, b.numero);
    r.setIntero(bu::BU_CENTRO_COSTO, b.centroCosto);
    return r;
}

// Company 1's payslips of 2024. Employee 12: base payslip of January, an additional payslip and
// base payslips 0 to 2 of March, base payslip of May. Employee 13: only December 2023. Employee
// 14: additional payslip 0 and base payslip 1 of March. Employee 15: only a payslip of kind 'N'
// in March.
class BusteAzienda : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("buste", "/usr/pag/0001/buste");
        for (const Busta& b : {
                 Busta{12, 2024, 1, 'B', 0, 2},
                 Busta{12, 2024, 3, 'A', 0, 2},
                 Busta{12, 2024, 3, 'B', 0, 2},
                 Busta{12, 2024, 3, 'B', 1, 2},
                 Busta{12, 2024, 3, 'B', 2, 2},
                 Busta{12, 2024, 5, 'B', 0, 2},
                 Busta{13, 2023, 12, 'B', 0, 1},
                 Busta{14, 2024, 3, 'A', 0, 1},
                 Busta{14, 2024, 3, 'B', 1, 1},
                 Busta{15, 2024, 3, 'N', 0, 3},
             })
            ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", busta(b).immagine()), 0);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    testing::RadiceTemporanea radice;
};

TEST_F(BusteAzienda, EsisteAlmenoUnaBusta) {
    using Esiste = int32_t (*)(int32_t, int32_t, int32_t, int32_t);
    const auto esiste =
        reinterpret_cast<Esiste>(trovaEsportazione("_fnEsisteAlmenoUnaBustaW32@16"));
    ASSERT_NE(esiste, nullptr);
    EXPECT_EQ(reinterpret_cast<Esiste>(trovaEsportazione("fnEsisteAlmenoUnaBusta")), esiste);
    struct Caso {
        const char* nome;
        int dipendente, mese, numero, esito;
    };
    for (const Caso& c : {
             Caso{"tutto il mese", 12, 3, -1, 1},
             Caso{"la busta 0 di gennaio e' quella in corso", 12, 1, 0, 0},
             Caso{"gennaio prima di febbraio", 12, 2, 0, 1},
             Caso{"aggiuntiva prima della busta 1", 14, 3, 1, 1},
             Caso{"si ferma alla busta 0 del mese", 14, 3, 0, 0},
             Caso{"il mese dopo la busta", 14, 4, 0, 1},
             Caso{"mesi prima della busta", 14, 2, -1, 0},
             Caso{"solo l'anno precedente", 13, 12, -1, 0},
             Caso{"genere non contato", 15, 3, -1, 0},
             Caso{"dipendente senza buste", 16, 12, -1, 0},
         }) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(esiste(2024, c.mese, c.dipendente, c.numero), c.esito);
    }
    // Without the company's payslip archive the answer is 0, after the message.
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0002"));
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio: buste");
    EXPECT_EQ(esiste(2024, 3, 12, -1), 0);
    EXPECT_TRUE(prompt.esaurito());
}

TEST_F(BusteAzienda, BustaBaseDelMese) {
    using Esiste = int32_t (*)(const char*, int32_t);
    const auto esiste =
        reinterpret_cast<Esiste>(trovaEsportazione("fnEsisteBustaBaseDipendenteCalcCCW32"));
    ASSERT_NE(esiste, nullptr);
    struct Caso {
        const char* nome;
        int dipendente, mese, esito;
    };
    for (const Caso& c : {
             Caso{"busta base 0", 12, 3, 1},
             Caso{"solo la busta base 1", 14, 3, 1},
             Caso{"mese senza buste", 12, 2, 0},
             Caso{"solo un altro genere", 15, 3, 0},
             Caso{"solo un altro anno", 13, 12, 0},
         }) {
        SCOPED_TRACE(c.nome);
        // The payslip handed over is another employee's: only its year and month count.
        const pds::Record b = busta(Busta{99, 2024, c.mese, 'A', 3, 0});
        EXPECT_EQ(esiste(b.dati(), c.dipendente), c.esito);
    }
}

// The orders by month and by employee, each then by cost centre, are added once: a second call
// finds them and changes nothing. The first lists March's payslips by cost centre.
TEST_F(BusteAzienda, OrdiniPerCentroDiCostoAggiuntiUnaVolta) {
    using Aggiungi = int32_t (*)(int32_t);
    const auto aggiungi =
        reinterpret_cast<Aggiungi>(trovaEsportazione("fnBuste_AggiungiIndice11e12_W32"));
    ASSERT_NE(aggiungi, nullptr);
    const auto chiavi = [] { return testing::contaChiavi("/usr/pag/0001/buste"); };
    ASSERT_EQ(chiavi(), 1);
    EXPECT_EQ(aggiungi(1), 0);
    EXPECT_EQ(chiavi(), 3);
    EXPECT_EQ(aggiungi(1), 0);
    EXPECT_EQ(chiavi(), 3);
    // A company without a payslip archive has nothing to add.
    EXPECT_EQ(aggiungi(7), 0);

    isam::ArchivioAperto buste("/usr/pag/0001/buste", 'r', 'm');
    ASSERT_TRUE(buste);
    ASSERT_EQ(buste.selezionaChiave(1), 0);
    std::string r = busta(Busta{0, 2024, 3, ' ', 0, 0}).immagine();
    std::vector<int> dipendenti;
    for (int rc = buste.leggiDaChiave(r); rc == 0 && pds::intero(r.data(), bu::BU_MESE) == 3;
         rc = buste.leggiSuccessivo(r))
        dipendenti.push_back(pds::intero(r.data(), bu::BU_DIPENDENTE));
    EXPECT_EQ(dipendenti, (std::vector<int>{14, 14, 12, 12, 12, 12, 15}));
}

// Company 1's employees of 2024, all hired in 2020: Verdi (3) and Bianchi (5) in service, Neri (7)
// left in January. The host asks for the employee of a new March payslip.
TEST(TrovaDipIdoneo, IlDipendenteProssimoDellaBustaNuova) {
    namespace dip = pds::dip;
    namespace dt = pds::ditte;
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    testing::creaArchivio("ditte", "/usr/pag/base/ditte");
    testing::creaArchivio("dip", "/usr/pag/0001/dip");
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    pds::Record d(dt::tracciato);
    d.setTesto(dt::DT_TIPO, "A");
    d.setIntero(dt::DT_DITTA, 1);
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/base/ditte", d.immagine()), 0);
    struct Persona {
        int codice;
        const char* cognome;
        const char* stato;
        bool cessato;
    };
    for (const Persona& p : {Persona{3, "VERDI", "1 ", false}, Persona{5, "BIANCHI", "1 ", false},
                             Persona{7, "NERI", "5 ", true}}) {
        pds::Record a(dip::tracciato);
        a.setTesto(dip::DIP_TIPO, "A");
        a.setIntero(dip::DIP_NUMERO, p.codice);
        a.setIntero(dip::DIP_ANNO, 2024);
        a.setTesto(dip::DIP_COGNOME, p.cognome);
        a.setTesto(dip::DIP_POSIZIONE, p.stato);
        pds::setData(a.dati(), dip::DIP_DATA_ASSUNZIONE, core::numeroGiorno(2020, 1, 7));
        if (p.cessato)
            pds::setData(a.dati(), dip::DIP_DATA_CESSAZIONE, core::numeroGiorno(2024, 1, 31));
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/dip", a.immagine()), 0);
    }
    using Trova = int32_t (*)(char*, int32_t, int32_t, int32_t);
    const auto trova = reinterpret_cast<Trova>(trovaEsportazione("_fnTrovaDipIdoneoW32@16"));
    ASSERT_NE(trova, nullptr);
    struct Caso {
        const char* nome;
        int dipendente, tipoChiave;
        char genere, opzione;
        const char* messaggio;
        int esito, trovato;
    };
    for (const Caso& c : {
             Caso{"per codice dal primo", 0, 0, 'B', ' ', nullptr, 1, 3},
             Caso{"per codice dal 4", 4, 0, 'B', ' ', nullptr, 1, 5},
             // By name from nobody: the first name of the year, Bianchi.
             Caso{"per nominativo dal primo", 0, 1, 'B', ' ', nullptr, 1, 5},
             // By name from Bianchi's own: Bianchi again, his payslip is not made yet.
             Caso{"per nominativo da Bianchi", 5, 1, 'B', ' ', nullptr, 1, 5},
             Caso{"nessuno dopo il 6", 6, 0, 'B', ' ', "busta paga.", 0, 6},
             Caso{"aggiuntiva senza gratifica", 6, 0, 'A', 'S', "gratifica aggiuntiva", 0, 6},
         }) {
        SCOPED_TRACE(c.nome);
        pds::Record b = busta(Busta{c.dipendente, 2024, 3, c.genere, 0, 0});
        b.setTesto(bu::BU_SOTTOGENERE, std::string(1, c.opzione));
        testing::PromptScriptato prompt;
        if (c.messaggio != nullptr) prompt.atteso(base::GenereMessaggio::Avviso, c.messaggio);
        EXPECT_EQ(trova(b.dati(), 1, 0, c.tipoChiave), c.esito);
        EXPECT_EQ(b.intero(bu::BU_DIPENDENTE), c.trovato);
        EXPECT_TRUE(prompt.esaurito());
    }
    // A company that is not in the archive finds nobody.
    pds::Record b = busta(Busta{0, 2024, 3, 'B', 0, 0});
    testing::PromptScriptato prompt;
    prompt.atteso(base::GenereMessaggio::Errore, "Azienda <9> non e' piu' presente");
    EXPECT_EQ(trova(b.dati(), 9, 0, 0), 0);
    EXPECT_EQ(b.intero(bu::BU_DIPENDENTE), 0);
    env::impostaCartellaCorrente("");
}

// The day kinds of the months from the period's first, one letter a day from index 1: Monday to
// Friday working ('L'), Saturday 'S', Sunday 'D'.
std::string lettere(int anno, int mese, int mesi) {
    std::string t(745, ' ');
    std::size_t i = 1;
    for (int m = 0; m < mesi; ++m) {
        for (int g = 1; g <= core::giorniNelMese(anno, mese); ++g) {
            const int s = core::giornoSettimana(core::numeroGiorno(anno, mese, g));
            t[i++] = s <= 5 ? 'L' : (s == 6 ? 'S' : 'D');
        }
        if (++mese > 12) {
            mese = 1;
            ++anno;
        }
    }
    return t;
}

// March 2024: Monday 4 to Sunday 10 holds five working days; 28 February to Monday 4 March (a
// leap year's February) holds four: 28, 29 February, 1 and 4 March.
TEST(OreEventoPermessoAspettativa, QuantitaDalCalendario) {
    const std::string marzo = lettere(2024, 3, 1);
    const std::string febbraio = lettere(2024, 2, 2);
    const int lunedi4 = core::numeroGiorno(2024, 3, 4);
    struct Caso {
        const char* personalizzazione;
        char unita;
        const std::string* testo;
        int inizio, fine;
        const char* divisore;
        const char* atteso;
    };
    for (const Caso& c : {
             // 5 days x 8 = 40 hours, but not more than three days: 3 x 8 = 24.
             Caso{"FAHAN2", 'H', &marzo, lunedi4, lunedi4 + 4, "8", "24"},
             // 2 days x 8 = 16, under the three days' 24.
             Caso{"FAHAN2", 'G', &marzo, lunedi4, lunedi4 + 1, "8", "16"},
             // 2 hours a working day: 5 x 2.
             Caso{"FIHAN1", 'H', &marzo, lunedi4, lunedi4 + 6, "8", "10"},
             Caso{"ALCIN", 'G', &marzo, lunedi4, lunedi4 + 6, "0", "10"},
             // Half the hours: 3 days x 8 / 2.
             Caso{"CDVVHH", 'H', &marzo, lunedi4, lunedi4 + 2, "8", "12"},
             // Calendar days, Saturday and Sunday included: 4 to 10 March.
             Caso{"CON151", 'G', &marzo, lunedi4, lunedi4 + 6, "8", "7"},
             Caso{"CON151", 'H', &marzo, lunedi4, lunedi4 + 6, "8", "56"},
             // Working days only.
             Caso{"ASPNR", 'G', &marzo, lunedi4, lunedi4 + 6, "8", "5"},
             // A part-time day of 6.5 hours: 5 x 6.5.
             Caso{"ASPNR", 'H', &marzo, lunedi4, lunedi4 + 6, "6.5", "32.5"},
             // Without daily hours the quantity entered stays.
             Caso{"ASPNR", 'H', &marzo, lunedi4, lunedi4 + 6, "0", "3"},
             Caso{"ASPNR", 'M', &marzo, lunedi4, lunedi4 + 6, "8", "1"},
             Caso{"ASPNR", 'X', &marzo, lunedi4, lunedi4 + 6, "8", "3"},
             // Across the end of February of a leap year.
             Caso{"ASPNR", 'G', &febbraio, core::numeroGiorno(2024, 2, 28), lunedi4, "8", "4"},
         }) {
        SCOPED_TRACE(std::string(c.personalizzazione) + " " + c.unita);
        const Dec q = fnQuantitaEventoPermessoAspettativa(
            c.personalizzazione, c.unita, c.testo->data(), c.inizio, c.fine,
            *Dec::daTesto(c.divisore), Dec::daIntero(3));
        EXPECT_EQ(q, *Dec::daTesto(c.atteso)) << q.testo(2);
    }
}

}  // namespace
}  // namespace kal::payslip
