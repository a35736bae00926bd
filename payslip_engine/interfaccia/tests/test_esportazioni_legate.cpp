// The exports bound to the pay items' CIG window, the hours bank, the tax adjustment's kind, the
// No Tax bases and the stored cost survey, each called through the library's table.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/interfaccia/KalPayslipEngine.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/ambiente_host.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/finestra_causale.hpp"
#include "platform/descriptors/home/finestra_cig.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::payslip {
namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ec = pds::evcig;
namespace fc = pds::finestra_cig;
namespace fca = pds::finestra_causale;

// The routine exported under `nome`, in its own type.
template <typename Tipo>
Tipo* esportata(const char* nome) {
    return reinterpret_cast<Tipo*>(trovaEsportazione(nome));
}

core::Dec dec(const char* testo) {
    return *core::Dec::daTesto(testo);
}

// The recall and notice weeks of 3 to 16 April 2024 are its two Sundays, the 7th and the 14th,
// under either name.
TEST(EsportazioniLegate, SettimaneDiRichiamoEPreavviso) {
    struct Caso {
        const char* nome;
        const pds::Campo& campo;
    } casi[] = {
        {"sbImpostaSettRichiamo", fca::FCA_SETTIMANE_RICHIAMO},
        {"_sbImpostaSettRichiamoW32@4", fca::FCA_SETTIMANE_RICHIAMO},
        {"sbImpostaSettPreavviso", fca::FCA_SETTIMANE_PREAVVISO},
        {"_sbImpostaSettPreavvisoW32@4", fca::FCA_SETTIMANE_PREAVVISO},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto* settimane = esportata<void(char*)>(c.nome);
        ASSERT_NE(settimane, nullptr);
        std::vector<char> lavoro(fca::tracciato.lunghezza, '\0');
        pds::setData(lavoro.data(), fca::FCA_INIZIO, core::numeroGiorno(2024, 4, 3));
        pds::setData(lavoro.data(), fca::FCA_FINE, core::numeroGiorno(2024, 4, 16));
        settimane(lavoro.data());
        EXPECT_EQ(pds::intero(lavoro.data(), c.campo), 2);
    }
}

// Company 1's March 2024 CIG event 1 of INPS position 1, kind 2, 4 to 8 March, with its ticket.
class EventoCigEsportato : public ::testing::Test {
  protected:
    void SetUp() override {
        env::impostaCartellaCorrente(radice_.cartellaDati("/usr/pag/0001"));
        testing::creaArchivio("evcig", "/usr/pag/0001/evcig");
        std::string e(static_cast<std::size_t>(ec::tracciato.lunghezza), '\0');
        pds::setIntero(e.data(), ec::EC_ANNO, 2024);
        pds::setIntero(e.data(), ec::EC_MESE, 3);
        pds::setIntero(e.data(), ec::EC_POSIZIONE, 1);
        pds::setIntero(e.data(), ec::EC_EVENTO, 1);
        pds::setIntero(e.data(), ec::EC_TIPO, 2);
        pds::setLettera(e.data(), ec::EC_CHIUSO, 'N');
        pds::setData(e.data(), ec::EC_PERIODO_INIZIO, core::numeroGiorno(2024, 3, 4));
        pds::setData(e.data(), ec::EC_PERIODO_FINE, core::numeroGiorno(2024, 3, 8));
        pds::setTesto(e.data(), ec::EC_TIPO_CONTRIBUZIONE, "10");
        pds::setTesto(e.data(), ec::EC_AUTORIZZAZIONE, ticket_);
        pds::setLettera(e.data(), ec::EC_ORE_NON_AUTORIZZATE, 'N');
        ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/evcig", e), 0);
    }
    void TearDown() override { env::impostaCartellaCorrente(""); }

    testing::RadiceTemporanea radice_;
    const std::string ticket_ = "2024A0000000001 ";
};

// The window of a kind-2 item of March 2024 naming event 1 is accepted and takes the event's
// period, under either name; an event-number offset outside the window record is refused
// without reading it.
TEST_F(EventoCigEsportato, EventoDellaFinestraControllato) {
    using Controllo = int32_t(char*, char*, int32_t, int32_t, int32_t, int32_t, int32_t);
    for (const char* nome : {"fnControllaEventoCIG", "_fnControllaEventoCIGW32@28"}) {
        SCOPED_TRACE(nome);
        auto* controlla = esportata<Controllo>(nome);
        ASSERT_NE(controlla, nullptr);
        std::vector<char> f(fc::tracciato.lunghezza, '\0');
        pds::setIntero(f.data(), fc::FC_DIPENDENTE, 1);
        pds::setIntero(f.data(), fc::FC_TIPO_CIG, 2);
        pds::setIntero(f.data(), fc::FC_MESE_RIFERIMENTO, 3);
        pds::setIntero(f.data(), fc::FC_ANNO, 2024);
        pds::setIntero(f.data(), fc::FC_EVENTO, 1);
        pds::setLettera(f.data(), fc::FC_TIPO_PROPRIO, 'N');
        pds::setTesto(f.data(), fc::FC_TIPO_CONTRIBUZIONE, "10");
        std::vector<char> evento(ec::tracciato.lunghezza, '\0');
        testing::PromptScriptato prompt;
        EXPECT_EQ(controlla(f.data(), evento.data(), fc::FC_EVENTO.offset, 0, 1, 1, 7), 0);
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(pds::data(f.data(), fc::FC_PERIODO_INIZIO), core::numeroGiorno(2024, 3, 4));
        EXPECT_EQ(pds::data(f.data(), fc::FC_PERIODO_FINE), core::numeroGiorno(2024, 3, 8));
        EXPECT_EQ(controlla(f.data(), evento.data(), fc::tracciato.lunghezza - 1, 0, 1, 1, 7), 1);
        EXPECT_EQ(controlla(f.data(), evento.data(), -1, 0, 1, 1, 7), 1);
        EXPECT_EQ(pds::intero(f.data(), fc::FC_EVENTO), 1);
    }
}

// The ticket of event 1 is found on it from any other event of the month, not from event 1.
TEST_F(EventoCigEsportato, StessoTicketDelMese) {
    using Ticket = int32_t(int32_t, int32_t, int32_t, int32_t, int32_t, const char*, char*);
    auto* cerca = esportata<Ticket>("fnEsisteEventoCIGStessoTicketW32");
    ASSERT_NE(cerca, nullptr);
    std::vector<char> record(ec::tracciato.lunghezza, '\0');
    EXPECT_EQ(cerca(1, 2024, 3, 1, 9, ticket_.c_str(), record.data()), 1);
    EXPECT_EQ(pds::intero(record.data(), ec::EC_EVENTO), 1);
    EXPECT_EQ(cerca(1, 2024, 3, 1, 1, ticket_.c_str(), record.data()), 0);
}

// The No Tax bases as the host's texts (12 characters, 2 decimals). A seasonal worker's payslip
// of 2006 gives the seasonal income of the new adjustment, 8,450.00, and no taxable income,
// whatever the year's income; from 2007 the year's income of 31,500.00 is the taxable income
// asked for.
TEST(EsportazioniLegate, ImponibileIRPEFNoTax) {
    using NoTax =
        void(int32_t, const char*, const char*, const char*, const char*, char*, char*, int32_t);
    struct Caso {
        const char* nome;
        int anno;
        char stagionale;
        const char* reddito;  // null: not checked
        const char* imponibile;
    } casi[] = {
        {"sbCalcolaImponibileIRPEFNoTax", 2006, 'S', "     8450.00", "        0.00"},
        {"_sbCalcolaImponibileIRPEFNoTaxW32@32", 2006, 'S', "     8450.00", "        0.00"},
        {"sbCalcolaImponibileIRPEFNoTax", 2024, 'S', nullptr, "    31500.00"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(c.anno));
        auto* noTax = esportata<NoTax>(c.nome);
        ASSERT_NE(noTax, nullptr);
        std::vector<char> busta(2048, '\0'), anagrafica(2048, '\0'), altriDati(2048, '\0'),
            nuovo(2048, '\0');
        pds::setIntero(busta.data(), bu::BU_ANNO, c.anno);
        pds::setLettera(anagrafica.data(), pds::dip::DIP_LAVORATORE_STAGIONALE, c.stagionale);
        pds::setLettera(anagrafica.data(), pds::dip::DIP_DETRAZIONI_LAVORATORE, 'S');
        pds::setDec(nuovo.data(), ab::AB_NC_REDDITO_STAGIONALE, dec("8450.00"));
        pds::setDec(nuovo.data(), ab::AB_NC_REDDITO_DETRAZIONI, dec("31500.00"));
        char reddito[13] = {}, imponibile[13] = {};
        noTax(0, busta.data(), anagrafica.data(), altriDati.data(), nuovo.data(), reddito,
              imponibile, 1);
        if (c.reddito != nullptr) {
            EXPECT_STREQ(reddito, c.reddito);
        }
        EXPECT_STREQ(imponibile, c.imponibile);
    }
}

// The stored survey's exports: the year's TFR of a payslip whose master cannot be read fails
// with its text; the building fund's element of a 2018 payslip without a fund code is the
// company's contribution of the payslip, 86.40, with no fund-item part.
TEST(EsportazioniLegate, RilievoCostiBustaArchiviata) {
    testing::RadiceTemporanea radice;
    env::impostaCartellaCorrente(radice.cartellaDati("/usr/pag/0001"));
    std::vector<char> busta(2048, '\0');
    pds::setIntero(busta.data(), bu::BU_ANNO, 2024);
    pds::setIntero(busta.data(), bu::BU_MESE, 5);
    pds::setIntero(busta.data(), bu::BU_DIPENDENTE, 12);
    pds::setLettera(busta.data(), bu::BU_GENERE, 'B');
    auto* tfrAnno =
        esportata<int32_t(char*, int32_t, char*)>("fnAdeguaBustaPaga_TFRAnno_RilSalariW32");
    ASSERT_NE(tfrAnno, nullptr);
    char testo[256] = {};
    EXPECT_EQ(tfrAnno(busta.data(), 1, testo), -1);
    EXPECT_STREQ(testo,
                 "Azienda [0001] (Dip. 12 - Anno 2024 - Mese 5 - Tipo 'B' - Num. 0) :\n"
                 "   Errore in lettura archivio 'dip'");

    using CassaEdile = void(char*, char*, char*, int32_t, char*, char*, int32_t, char*);
    auto* cassaEdile = esportata<CassaEdile>("sbCalcolaContrCassaEdile_EffRilSalariDip_W32");
    ASSERT_NE(cassaEdile, nullptr);
    pds::setIntero(busta.data(), bu::BU_ANNO, 2018);
    pds::setDec(busta.data(), bu::BU_RITENUTE_CE_AZIENDA, dec("86.40"));
    std::vector<char> altriDati(2048, '\0'), anagrafica(2048, '\0'), busteCE(4096, '\0');
    char quota[7], elemento[7];
    std::memset(quota, 0x11, sizeof quota);
    std::memset(elemento, 0x11, sizeof elemento);
    testing::PromptScriptato prompt;
    prompt.tolleraDiagnostiche();
    cassaEdile(busta.data(), altriDati.data(), anagrafica.data(), 1, quota, elemento, 1,
               busteCE.data());
    EXPECT_EQ(core::Dec::carica(elemento, 7).testo(2), "86.40");
    EXPECT_TRUE(core::Dec::carica(quota, 7).zero());
    env::impostaCartellaCorrente("");
    valoriModulo().flagValuta = 0;
}

// The hours-bank check, the adjustment kind and the sickness dates of a payslip whose company
// cannot be read: nothing is set up, the check answers 0, the sickness quantity 0.0, and neither
// the grid nor the host record changes.
TEST(EsportazioniLegate, OperazioniSenzaContesto) {
    testing::RadiceTemporanea radice;
    std::vector<char> righe(sizeof(TabellaRigheCausali), '\x5a');
    const uint32_t handle =
        core::registraHandle(reinterpret_cast<TabellaRigheCausali*>(righe.data()));
    std::vector<char> ambiente(ambiente_host::DIMENSIONE_MINIMA, '\0');
    scriviParola(ambiente.data(), pds::ambiente_host::AH_TABELLA_RIGHE,
                 static_cast<int32_t>(handle));
    void* puntatore = ambiente.data();
    std::vector<char> record(host::DIMENSIONE, '\x33');
    scriviParola(record.data(), pds::busta_host::BH_AZIENDA, 7);
    scriviParola(record.data(), pds::busta_host::BH_MODO, 1);
    scriviParola(record.data(), pds::busta_host::BH_CALLBACK, 0);
    const std::vector<char> righePrima = righe, recordPrima = record;
    for (const char* nome :
         {"fnCtrlBancaOre", "sbSettaFlagTipoConguaglio", "_sbSettaFlagTipoConguaglioW32@8",
          "fnElaboraDateMalattia", "_fnElaboraDateMalattiaW32@8"}) {
        SCOPED_TRACE(nome);
        ASSERT_NE(trovaEsportazione(nome), nullptr);
        testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        prompt.atteso(base::GenereMessaggio::Errore, "in apertura archivio /usr/pag/base/ditte");
        if (std::strcmp(nome, "fnCtrlBancaOre") == 0) {
            EXPECT_EQ(esportata<int32_t(void**, char*)>(nome)(&puntatore, record.data()), 0);
        } else if (std::strstr(nome, "ElaboraDateMalattia") != nullptr) {
            EXPECT_EQ(esportata<float(void**, char*)>(nome)(&puntatore, record.data()), 0.0f);
        } else {
            esportata<void(void**, char*)>(nome)(&puntatore, record.data());
        }
        EXPECT_TRUE(prompt.esaurito());
        EXPECT_EQ(righe, righePrima);
        EXPECT_EQ(record, recordPrima);
    }
    core::rilasciaHandle(handle);
}

// The reference payslip of the second solidarity slot, February 2024's base payslip of employee
// 12 at 11.53846 an hour (1,500.00 over 130 hours), gives the slot its year, month and hourly
// pay; a slot whose reference no longer exists keeps what it had.
TEST(EsportazioniLegate, BustaDiRiferimentoDellaSolidarieta) {
    namespace rb = pds::rbuste;
    testing::RadiceTemporanea radice;
    testing::creaArchivio("buste", "/usr/pag/0001/buste");
    std::vector<char> b(bu::tracciato.lunghezza, '\0');
    pds::recordVuoto(bu::tracciato, b.data());
    pds::setLettera(b.data(), bu::BU_TIPO, 'B');
    pds::setIntero(b.data(), bu::BU_ANNO, 2024);
    pds::setIntero(b.data(), bu::BU_DIPENDENTE, 12);
    pds::setIntero(b.data(), bu::BU_MESE, 2);
    pds::setLettera(b.data(), bu::BU_GENERE, 'B');
    pds::setDec(b.data(), bu::BU_PAGA_ORARIA, dec("11.53846"));
    ASSERT_EQ(testing::aggiungiRecord("/usr/pag/0001/buste", std::string(b.data(), b.size())), 0);
    const auto rifSol = esportata<int32_t(const char*, char*, char*, int32_t, int32_t)>(
        "fnControllaBustaDiRifSOLW32");
    ASSERT_NE(rifSol, nullptr);
    for (const int mese : {2, 1}) {
        SCOPED_TRACE(mese);
        std::vector<char> rbuste(rb::tracciato.lunghezza, '\0');
        pds::setIntero(rbuste.data(), rb::RB_DIPENDENTE, 12);
        pds::setLettera(rbuste.data(), rb::RB_GENERE, 'B');
        pds::setIntero(rbuste.data(), rb::RB_ANNO_SOLIDARIETA, 2024, 1);
        pds::setIntero(rbuste.data(), rb::RB_MESE_SOLIDARIETA, mese, 1);
        pds::setDec(rbuste.data(), rb::RB_PAGA_ORARIA_SOLIDARIETA, dec("9.00"), 1);
        std::vector<char> riferimento(2048, '\0');
        EXPECT_EQ(rifSol("/usr/pag/0001/buste", rbuste.data(), riferimento.data(), 2, 0), 0);
        EXPECT_EQ(pds::dec(rbuste.data(), rb::RB_PAGA_ORARIA_SOLIDARIETA, 1),
                  dec(mese == 2 ? "11.53846" : "9.00"));
        EXPECT_EQ(pds::intero(rbuste.data(), rb::RB_MESE_SOLIDARIETA, 1), mese);
    }
}

}  // namespace
}  // namespace kal::payslip
