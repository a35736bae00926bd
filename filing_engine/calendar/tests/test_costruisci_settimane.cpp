// The weekly coverage builder: the day work area cut into weeks and each week written into the
// worker's pay-data record it belongs to.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/contatore_tele_r.hpp"
#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/costruisci_settimane.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"
#include "filing_engine/calendar/scrivi_settimana.hpp"
#include "filing_engine/calendar/tabella_settimana.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing {
namespace {

namespace tr = pds::tele_r;

using base::GenereMessaggio;
using prova_anagrafica::giorno;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;

constexpr int DIPENDENTE = 5;
constexpr const char* POSIZIONE = "1234567890";
constexpr const char* LAVORATORE = "RSSMRA80A01H501U";
constexpr const char* TELE_R = "/usr/lav/0001/tele_r";
constexpr const char* UNICIG_R = "/usr/lav/0001/unicig_r";
constexpr int MAL = TIPO_MALATTIA;

class ProfonditaStorico {
  public:
    explicit ProfonditaStorico(int anni) : precedente_(statoCalcolo().anniFinestraCig) {
        statoCalcolo().anniFinestraCig = anni;
    }
    ~ProfonditaStorico() { statoCalcolo().anniFinestraCig = precedente_; }

  private:
    int precedente_;
};

std::string calendario(int codice, int anno) {
    std::vector<char> r(LUNGHEZZA_CALENDARIO, 0);
    sbCreaCalendarioPredefinito(anno, 1, 0, 0, r.data());
    pds::setIntero(r.data(), pds::calenda::CA_CODICE, codice);
    return std::string(r.begin(), r.end());
}

// A company without attendance sheets, a worker on the five-day calendar 1 hired in 2020, his
// current mtele record of the declaration month and a work area of free days.
class CostruisciSettimane : public prova_anagrafica::FixturePaghe {
  protected:
    void SetUp() override {
        FixturePaghe::SetUp();
        radice.cartellaDati("/usr/lav/0001");
        for (const char* a : {"calenda", "orari", "ditte", "tabco", "tabqu", "eventi"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"dip", "ripres", "pres", "buste", "evcigbs"})
            creaArchivio(a, std::string("/usr/pag/0001/") + a);
        for (const char* a : {"tele_r", "unicig_r", "mtele", "tele_p", "tele_s", "tele_cg"})
            creaArchivio(a, std::string("/usr/lav/0001/") + a);
        for (int anno = 2003; anno <= 2025; ++anno)
            aggiungiRecord("/usr/pag/base/calenda", calendario(1, anno));
        azienda = CostruttoreRecord("ditte")
                      .testo("DT_TIPO", "A")
                      .intero("DT_DITTA", prova::AZIENDA)
                      .testo("DT_CONTRIBUTI_ENTI_BASE_PROPRIA", "N")
                      .dati();
        aggiungiRecord("/usr/pag/base/ditte", azienda);
        dipendente = CostruttoreRecord("dip")
                         .testo("DIP_TIPO", "A")
                         .intero("DIP_NUMERO", DIPENDENTE)
                         .intero("DIP_ANNO", 2024)
                         .intero("DIP_CODICE_ORARIO", 1)
                         .data("DIP_DATA_ASSUNZIONE", 2020, 1, 1)
                         .dati();
        aggiungiRecord("/usr/pag/0001/dip", dipendente);
        dichiarazione(2024, 6);
        std::fill(std::begin(IndicatoriSezioniLavoratore), std::end(IndicatoriSezioniLavoratore),
                  ' ');
    }
    void TearDown() override {
        if (fdMtele >= 0) isam::isamcl(fdMtele);
    }

    // The run of (anno, mese): parameters, payslip number 0 of kind 'B', mtele "DC" record.
    void dichiarazione(int anno, int mese, int numero = 0) {
        par = prova::parametri(anno, mese);
        b = busta(anno, DIPENDENTE, mese, 'B', numero).dati();
        mtele = prova::recordTele("mtele", "DC", anno, mese, POSIZIONE, LAVORATORE, 1);
        sbAzzeraRigheEventi(righe.data(), RIGHE_FINESTRA);
        if (fdMtele >= 0) isam::isamcl(fdMtele);
        fdMtele = isam::isamoo("/usr/lav/0001/mtele", 'u', 'm');
    }
    void dataBusta(const pds::Campo& campo, int32_t g) { pds::setData(b.data(), campo, g); }

    // Day (anno, mese, g) of the work area marked with an event of kind `bit`.
    RigaEvento& evento(int anno, int mese, int g, int bit = MAL) {
        RigaEvento& r = righe[static_cast<std::size_t>(
            fnIndiceGiornoFinestra(par.data(), giorno(anno, mese, g)))];
        r.stato = GIORNO_EVENTO;
        r.tipiBassi |= 1u << bit;
        r.pagaGiorno = *core::Dec::daTesto("100");
        r.oreGiorno = *core::Dec::daTesto("8");
        return r;
    }

    int costruisci(int modo = SETTIMANE_SALTA_NON_IN_FORZA) {
        return fnCostruisciSettimane(righe.data(), par.data(), fdMtele, mtele.data(), b.data(),
                                     dipendente.data(), vuoto.data(), azienda.data(), 1,
                                     RIGHE_FINESTRA, vuoto.data(), zeri.data(), vuoto.data(), modo);
    }

    // Each record of an archive as "type:progressive:counter:" and the week numbers of its groups.
    static std::vector<std::string> settimane(const char* archivio) {
        std::vector<std::string> esito;
        for (const std::string& r : prova::tutti(archivio)) {
            std::string s = std::string(pds::testo(r.data(), tr::TR_TIPO)) + ":" +
                            std::to_string(pds::intero(r.data(), tr::TR_PROGRESSIVO_2)) + ":" +
                            std::to_string(pds::intero(r.data(), tr::TR_PROGRESSIVO_3)) + ":";
            for (int n = 0; n < NUMERO_SETTIMANE_TELE_R; ++n)
                if (const int w = pds::intero(r.data(), tr::TR_SETTIMANA_NUMERO, n); w != 0)
                    s += std::to_string(w) + ",";
            esito.push_back(s);
        }
        return esito;
    }

    ProfonditaStorico profondita{1};
    testing::PromptScriptato prompt;
    std::string par, b, mtele, azienda, dipendente;
    std::string vuoto = std::string(2048, ' ');
    std::string zeri = std::string(2048, '\0');
    std::vector<RigaEvento> righe = std::vector<RigaEvento>(RIGHE_FINESTRA);
    int fdMtele = -1;
};

TEST_F(CostruisciSettimane, SettimaneDelMeseInRCFinoAllUltimoGiornoLavorativo) {
    evento(2024, 6, 11);
    evento(2024, 6, 12);
    ASSERT_EQ(costruisci(), 0);
    // 26 May - 1 June is week 23; Sunday 30 June (week 27) is not in the range.
    EXPECT_EQ(settimane(TELE_R), std::vector<std::string>{"RC:1:0:23,24,25,26,"});
    EXPECT_EQ(IndicatoriSezioniLavoratore[43 - 40], 'S');
}

TEST_F(CostruisciSettimane, SettimanaACavalloDellInizioInRPEPoiInRC) {
    dataBusta(pds::buste::BU_PERIODO_INIZIO, giorno(2024, 6, 5));
    evento(2024, 6, 3);
    evento(2024, 6, 4);
    ASSERT_EQ(costruisci(), 0);
    EXPECT_EQ(settimane(TELE_R), (std::vector<std::string>{"RC:1:0:23,24,25,26,", "RP:1:0:23,"}));
    // The "RC" copy of week 23 carries no events, the "RP" week does.
    const auto r = prova::tutti(TELE_R);
    EXPECT_EQ(pds::testo(r[0].data(), tr::TR_SETTIMANA_EVENTI, 0).substr(0, 3), "   ");
    EXPECT_NE(pds::testo(r[1].data(), tr::TR_SETTIMANA_EVENTI, 0).substr(0, 3), "   ");
}

TEST_F(CostruisciSettimane, SecondaBustaDalGiornoDopoLaPrimaESabatoIsolato) {
    aggiungiRecord("/usr/pag/0001/buste",
                   busta(2024, DIPENDENTE, 6, 'B', 0).data("BU_DATA", 2024, 6, 14).dati());
    dichiarazione(2024, 6, 1);
    evento(2024, 6, 13);  // payslip 0's
    evento(2024, 6, 15);  // a Saturday alone in the range: it waits for the next week
    evento(2024, 6, 17);
    ASSERT_EQ(costruisci(), 0);
    EXPECT_EQ(settimane(TELE_R), std::vector<std::string>{"RC:1:0:25,26,"});
}

TEST_F(CostruisciSettimane, Settimana53Del2004ScrittaUnaVoltaComeSettimana1) {
    dichiarazione(2005, 1);
    dataBusta(pds::buste::BU_PERIODO_INIZIO, giorno(2004, 12, 27));
    evento(2004, 12, 6);  // week 50 of 2004, before the range: not written
    evento(2004, 12, 28);
    evento(2004, 12, 29);
    evento(2005, 1, 1);
    ASSERT_EQ(costruisci(), 0);
    EXPECT_EQ(settimane(TELE_R), std::vector<std::string>{"RC:1:0:1,2,3,4,5,6,"});
}

TEST_F(CostruisciSettimane, SettimaneCigDelMesePrecedenteInCC) {
    evento(2024, 5, 7, TIPO_CIG_ORDINARIA).pagaEvento = *core::Dec::daTesto("40");
    evento(2024, 5, 14, TIPO_CIG_ORDINARIA).pagaEvento = *core::Dec::daTesto("40");
    evento(2024, 4, 9, TIPO_CIG_ORDINARIA).pagaEvento = *core::Dec::daTesto("40");
    ASSERT_EQ(costruisci(), 0);
    // One record per earlier month, numbered in the order met: April, then May.
    EXPECT_EQ(settimane(TELE_R),
              (std::vector<std::string>{"CC:0:1:15,", "CC:0:2:19,20,", "RC:1:0:23,24,25,26,"}));
    const std::string maggio = prova::tutti(TELE_R)[1];
    EXPECT_EQ(pds::intero(maggio.data(), tr::TR_ANNO_RIFERIMENTO_C), 2024);
    EXPECT_EQ(pds::intero(maggio.data(), tr::TR_MESE_RIFERIMENTO_C), 5);
    EXPECT_EQ(pds::testo(maggio.data(), tr::TR_TIPO_LAVORATORE_C), "0 ");
}

// A CIG event's extension day is folded into its week with the event's kind: a week of the
// previous month whose own event days are sickness and whose CIG kind comes only from such a
// day is still a CIG week.
TEST_F(CostruisciSettimane, CigDelGiornoDiEstensioneFaLaSettimanaCC) {
    RigaEvento& estensione = evento(2024, 5, 6, TIPO_CIG_ORDINARIA);
    estensione.stato = GIORNO_ESTENSIONE;
    estensione.pagaEvento = *core::Dec::daTesto("40");
    evento(2024, 5, 7);
    ASSERT_EQ(costruisci(), 0);
    EXPECT_EQ(settimane(TELE_R),
              (std::vector<std::string>{"CC:0:1:19,", "RC:1:0:23,24,25,26,"}));
}

// Each week starts from an empty table: the events of one week never reach the next one.
TEST_F(CostruisciSettimane, OgniSettimanaHaSoloISuoiEventi) {
    evento(2024, 6, 4);
    evento(2024, 6, 11, TIPO_DONAZIONE);
    evento(2024, 6, 18);
    evento(2024, 6, 19, TIPO_DONAZIONE);
    ASSERT_EQ(costruisci(), 0);
    ASSERT_EQ(settimane(TELE_R), std::vector<std::string>{"RC:1:0:23,24,25,26,"});
    const std::string r = prova::tutti(TELE_R)[0];
    const auto codici = [&](int gruppo) {
        return std::string(pds::testo(r.data(), tr::TR_SETTIMANA_EVENTI, gruppo));
    };
    EXPECT_EQ(codici(0).find("DON"), std::string::npos) << codici(0);
    EXPECT_NE(codici(0).find("MAL"), std::string::npos) << codici(0);
    EXPECT_EQ(codici(1).find("MAL"), std::string::npos) << codici(1);
    EXPECT_NE(codici(1).find("DON"), std::string::npos) << codici(1);
    EXPECT_NE(codici(2).find("MAL"), std::string::npos) << codici(2);
    EXPECT_NE(codici(2).find("DON"), std::string::npos) << codici(2);
    EXPECT_EQ(codici(3).substr(0, 3), "   ") << codici(3);
}

TEST_F(CostruisciSettimane, LavoroADomicilioInDCEUnRecordPerSettimana) {
    evento(2024, 6, 4, TIPO_LAVORO_DOMICILIO);
    evento(2024, 6, 11, TIPO_LAVORO_DOMICILIO);
    ASSERT_EQ(costruisci(), 0);
    EXPECT_EQ(settimane(TELE_R),
              (std::vector<std::string>{"DC:1:0:", "EC:1:1:23,", "EC:1:2:24,", "RC:1:0:25,26,"}));
    EXPECT_EQ(IndicatoriSezioniLavoratore[50 - 40], 'S');
}

TEST_F(CostruisciSettimane, SportSpettacoloOgniGiornoNelGruppoDellaSettimana) {
    pds::setTesto(mtele.data(), pds::mtele::MT_SPORTIVO_SPETTACOLO, "D");
    evento(2024, 6, 10);
    evento(2024, 6, 11);
    ASSERT_EQ(costruisci(), 0);
    // Each day is written at once, both into week 24's group; the range keeps Sunday 30 June.
    EXPECT_EQ(settimane(TELE_R), std::vector<std::string>{"RC:1:0:23,24,25,26,27,"});
}

TEST_F(CostruisciSettimane, MesePrecedenteInRPNuovoConRecordIndicatori) {
    std::string aprile = prova::recordTele("tele_r", "RP", 2024, 6, POSIZIONE, LAVORATORE, 1, 1);
    pds::setIntero(aprile.data(), tr::TR_ANNO_RIFERIMENTO, 2024);
    pds::setIntero(aprile.data(), tr::TR_MESE_RIFERIMENTO, 4);
    ASSERT_EQ(prova::aggiungi(TELE_R, aprile), 0);
    evento(2024, 3, 12);
    evento(2024, 5, 7);
    evento(2024, 5, 14);
    ASSERT_EQ(costruisci(), 0);
    // April's record stays as it is; March and May get the next progressives in the order met,
    // each with the flag record "RC" of its previous-month set.
    EXPECT_EQ(settimane(TELE_R),
              (std::vector<std::string>{"RC:1:0:23,24,25,26,", "RC:2:0:", "RC:3:0:", "RP:1:0:",
                                        "RP:2:0:11,", "RP:3:0:19,20,"}));
    const auto r = prova::tutti(TELE_R);
    EXPECT_EQ(pds::intero(r[5].data(), tr::TR_ANNO_RIFERIMENTO), 2024);
    EXPECT_EQ(pds::intero(r[5].data(), tr::TR_MESE_RIFERIMENTO), 5);
    // Section flags 61 and 62 (the flags are counted from 40).
    EXPECT_EQ(pds::testo(r[2].data(), tr::TR_INDICATORI_SEZIONE, 61 - 40), "S");
    EXPECT_EQ(pds::testo(r[2].data(), tr::TR_INDICATORI_SEZIONE, 62 - 40), "S");
    EXPECT_EQ(pds::testo(r[2].data(), tr::TR_834), "N");
    EXPECT_EQ(IndicatoriSezioniLavoratore[61 - 40], 'S');
    EXPECT_EQ(IndicatoriSezioniLavoratore[62 - 40], 'S');
}

TEST_F(CostruisciSettimane, SettimaneSenzaEventiDelMeseDiAssunzioneInRP) {
    pds::setLettera(azienda, pds::ditte::DT_ORARIO_CALCOLATO, 'S');
    pds::setData(dipendente.data(), pds::dip::DIP_DATA_ASSUNZIONE, giorno(2024, 5, 20));
    // Without the mode's bit 0 they stay out.
    ASSERT_EQ(costruisci(0), 0);
    EXPECT_EQ(settimane(TELE_R).size(), 1u);
    ASSERT_EQ(costruisci(), 0);
    // 12-18 May lies before the hiring; 19-25 May and 26-31 May are declared as May's.
    const auto s = settimane(TELE_R);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1], "RP:1:0:21,22,");
}

TEST_F(CostruisciSettimane, UniemensCigSoloLeSettimaneConEventiInUnicigR) {
    evento(2024, 6, 11, TIPO_CIG_ORDINARIA).pagaEvento = *core::Dec::daTesto("40");
    ASSERT_EQ(costruisci(SETTIMANE_UNIEMENS_CIG), 0);
    EXPECT_EQ(settimane(UNICIG_R), std::vector<std::string>{"UC:1:0:24,"});
    EXPECT_TRUE(prova::tutti(TELE_R).empty());
    EXPECT_EQ(IndicatoriSezioniLavoratore[43 - 40], ' ');
}

// A kept table that stands as the calendar of its payslip: a walk of the events alone writes, as
// the same walk over the same rows handed as rows of the caller's own, nothing; once a day with
// an event is written into the table, the week of that day.
TEST_F(CostruisciSettimane, TabellaTenutaComeCalendarioComeRighePropriePerISoliEventi) {
    TabellaEventi tabella;
    ASSERT_EQ(fnCalendarioTabella(tabella, par.data(), dipendente.data(), b.data()), 0);
    const auto cammina = [&](RigheEventi r, int modo) {
        creaArchivio("tele_r", TELE_R);
        creaArchivio("unicig_r", UNICIG_R);
        EXPECT_EQ(
            fnCostruisciSettimane(r, par.data(), fdMtele, mtele.data(), b.data(), dipendente.data(),
                                  vuoto.data(), azienda.data(), 1, RIGHE_FINESTRA, vuoto.data(),
                                  zeri.data(), vuoto.data(), modo),
            0);
        std::vector<std::string> esito = settimane(TELE_R);
        for (const std::string& s : settimane(UNICIG_R))
            esito.push_back(s);
        return esito;
    };
    const auto comeRigheProprie = [&](int modo) {
        std::vector<RigaEvento> copia(tabella.lette(), tabella.lette() + RIGHE_FINESTRA);
        const std::vector<std::string> proprie = cammina(copia.data(), modo);
        EXPECT_EQ(cammina(tabella, modo), proprie);
        return proprie;
    };
    const int modi[] = {SETTIMANE_SALTA_NON_IN_FORZA | SETTIMANE_SOLO_EVENTI,
                        SETTIMANE_SALTA_NON_IN_FORZA | SETTIMANE_UNIEMENS_CIG};
    for (int modo : modi) {
        SCOPED_TRACE(modo);
        EXPECT_TRUE(comeRigheProprie(modo).empty());
    }
    {
        const ScritturaRighe scrittura = tabella.scrittura();
        RigaEvento& r = scrittura.righe()[fnIndiceGiornoFinestra(par.data(), giorno(2024, 6, 11))];
        r.stato = GIORNO_EVENTO;
        r.tipiBassi |= 1u << TIPO_CIG_ORDINARIA;
        r.pagaEvento = *core::Dec::daTesto("40");
    }
    for (int modo : modi) {
        SCOPED_TRACE(modo);
        EXPECT_FALSE(comeRigheProprie(modo).empty());
    }
}

// The walks that pass over days without events or out of the relationship: a walk of events only
// closes each event's week on its Saturday (or the end of the range) and never takes the days out
// of the relationship, their events included, nor a later payslip's days before its range.
TEST_F(CostruisciSettimane, GiorniSaltatiDaiPassaggiDeiSoliEventi) {
    const auto fuoriRapporto = [&](int mese, int primo, int ultimo) {
        for (int g = primo; g <= ultimo; ++g)
            righe[static_cast<std::size_t>(
                      fnIndiceGiornoFinestra(par.data(), giorno(2024, mese, g)))]
                .stato = GIORNO_NON_IN_FORZA;
    };
    struct Caso {
        const char* nome;
        int numero;
        std::vector<std::string> attese;
    } casi[] = {
        // Payslip 0: the weeks of 11 June and of 19-20 June; 3 June is out of the relationship.
        {"busta 0", 0, {"RC:1:0:24,25,"}},
        // Payslip 1 from 15 June, the day after payslip 0's date: 11 June is before its range.
        {"busta 1", 1, {"RC:1:0:25,"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        creaArchivio("tele_r", TELE_R);
        creaArchivio("buste", "/usr/pag/0001/buste");
        if (c.numero > 0)
            aggiungiRecord("/usr/pag/0001/buste",
                           busta(2024, DIPENDENTE, 6, 'B', 0).data("BU_DATA", 2024, 6, 14).dati());
        dichiarazione(2024, 6, c.numero);
        fuoriRapporto(6, 1, 4);
        evento(2024, 6, 3).stato = GIORNO_NON_IN_FORZA;
        evento(2024, 6, 11);
        evento(2024, 6, 19);
        evento(2024, 6, 20);
        ASSERT_EQ(costruisci(SETTIMANE_SALTA_NON_IN_FORZA | SETTIMANE_SOLO_EVENTI), 0);
        EXPECT_EQ(settimane(TELE_R), c.attese);
    }
}

// The days of a week before the one that may close it count for the Saturday alone at the start of
// a range, which waits for the next week on a five-day calendar: the days out of the relationship
// before the hiring do not count, a day out of it inside the week stops none of the others, an
// extension day or an event day inside the week is folded as before.
TEST_F(CostruisciSettimane, GiorniContatiFinoAlGiornoCheChiudeLaSettimana) {
    struct Caso {
        const char* nome;
        int assunzione;     // first day in the relationship, June 2024
        int fuoriRapporto;  // one more day of June out of it (0: none)
        int estensione;     // an extension day of June (0: none)
        std::vector<std::string> attese;
    } const casi[] = {
        // 2-8 June is week 23: from Friday 7 it has two days, Saturday 8 alone waits.
        {"assunto lunedi 3", 3, 0, 0, {"RC:1:0:23,24,25,26,"}},
        {"assunto venerdi 7", 7, 0, 0, {"RC:1:0:23,24,25,26,"}},
        {"assunto sabato 8", 8, 0, 0, {"RC:1:0:24,25,26,"}},
        {"fuori rapporto mercoledi 12", 3, 12, 0, {"RC:1:0:23,24,25,26,"}},
        {"fuori rapporto venerdi 7", 3, 7, 0, {"RC:1:0:23,24,25,26,"}},
        {"estensione giovedi 13", 3, 0, 13, {"RC:1:0:23,24,25,26,"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        creaArchivio("tele_r", TELE_R);
        dichiarazione(2024, 6);
        for (int k = 1; k < fnIndiceGiornoFinestra(par.data(), giorno(2024, 6, c.assunzione)); ++k)
            righe[static_cast<std::size_t>(k)].stato = GIORNO_NON_IN_FORZA;
        if (c.fuoriRapporto != 0)
            righe[static_cast<std::size_t>(
                      fnIndiceGiornoFinestra(par.data(), giorno(2024, 6, c.fuoriRapporto)))]
                .stato = GIORNO_NON_IN_FORZA;
        if (c.estensione != 0) {
            RigaEvento& r = righe[static_cast<std::size_t>(
                fnIndiceGiornoFinestra(par.data(), giorno(2024, 6, c.estensione)))];
            r.stato = GIORNO_ESTENSIONE;
            r.oreGiorno = *core::Dec::daTesto("8");
        }
        evento(2024, 6, 19);
        ASSERT_EQ(costruisci(), 0);
        EXPECT_EQ(settimane(TELE_R), c.attese);
    }
}

// The weeks without events before the payslip's range: written as the previous month's only from
// the day that lets them be (the ending date, the previous month of a worker whose hours were
// declared there), every earlier one closed unwritten.
TEST_F(CostruisciSettimane, SettimaneSenzaEventiPrimaDelPeriodoScritteSoloDalPrimoGiornoAmmesso) {
    struct Caso {
        const char* nome;
        int cessazione;      // June 2024 (0: none)
        bool oreDichiarate;  // company by its own period, hours declared in May
        std::vector<std::string> attese;
    } const casi[] = {
        {"nessuna", 0, false, {"RC:1:0:24,25,26,"}},
        // 2-8 June closes after the ending date; the range keeps only the event's week.
        {"cessazione martedi 4", 4, false, {"RC:1:0:25,", "RP:1:0:23,"}},
        // May's weeks, from the one of 1 May; none before.
        {"ore dichiarate a maggio", 0, true, {"RC:1:0:25,", "RP:1:0:18,19,20,21,22,"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        creaArchivio("tele_r", TELE_R);
        dichiarazione(2024, 6);
        dataBusta(pds::buste::BU_PERIODO_INIZIO, giorno(2024, 6, 12));
        if (c.cessazione != 0)
            dataBusta(pds::buste::BU_DATA_CESSAZIONE, giorno(2024, 6, c.cessazione));
        pds::setLettera(azienda, pds::ditte::DT_ORARIO_CALCOLATO, c.oreDichiarate ? 'S' : 'N');
        pds::setLettera(dipendente, pds::dip::DIP_ORE_DICHIARATE, c.oreDichiarate ? 'S' : 'N');
        evento(2024, 6, 19);
        ASSERT_EQ(costruisci(), 0);
        EXPECT_EQ(settimane(TELE_R), c.attese);
    }
}

// The walks over one payslip that keep the day classes the first one read write the same records
// as walks that read them each time.
TEST_F(CostruisciSettimane, PassateConDatiConservatiScrivonoGliStessiRecord) {
    const auto passate = [&](ClassiGiornoLette* conservati) {
        creaArchivio("tele_r", TELE_R);
        dichiarazione(2024, 6);
        evento(2024, 5, 7, TIPO_CIG_ORDINARIA).pagaEvento = *core::Dec::daTesto("40");
        evento(2024, 6, 11);
        evento(2024, 6, 12);
        evento(2024, 6, 25, TIPO_DONAZIONE);
        for (int modo : {SETTIMANE_SALTA_NON_IN_FORZA,
                         SETTIMANE_SALTA_NON_IN_FORZA | SETTIMANE_SOLO_EVENTI})
            EXPECT_EQ(fnCostruisciSettimane(righe.data(), par.data(), fdMtele, mtele.data(),
                                            b.data(), dipendente.data(), vuoto.data(),
                                            azienda.data(), 1, RIGHE_FINESTRA, vuoto.data(),
                                            zeri.data(), vuoto.data(), modo, conservati),
                      0);
        return prova::tutti(TELE_R);
    };
    const auto lette = passate(nullptr);
    ClassiGiornoLette conservati;
    EXPECT_EQ(passate(&conservati), lette);
    EXPECT_TRUE(conservati.lette);
    EXPECT_EQ(settimane(TELE_R),
              (std::vector<std::string>{"CC:0:1:19,", "RC:1:0:23,24,25,26,"}));
}

// A CIG-event test that shows an error shows it at every walk, the day classes kept or not.
TEST_F(CostruisciSettimane, ErroreDelTestEventiCigMostratoAOgniPassata) {
    evento(2024, 6, 11);
    // The company record of another company, whose payslip CIG events cannot be opened.
    pds::setIntero(azienda.data(), pds::ditte::DT_DITTA, 2);
    ClassiGiornoLette conservati;
    for (int passata = 0; passata < 2; ++passata) {
        SCOPED_TRACE(passata);
        testing::PromptScriptato conta;
        conta.atteso(GenereMessaggio::Errore, "archivio: /usr/pag/0002/evcigbs");
        EXPECT_EQ(fnCostruisciSettimane(righe.data(), par.data(), fdMtele, mtele.data(), b.data(),
                                        dipendente.data(), vuoto.data(), azienda.data(), 1,
                                        RIGHE_FINESTRA, vuoto.data(), zeri.data(), vuoto.data(),
                                        SETTIMANE_SALTA_NON_IN_FORZA, &conservati),
                  0);
        EXPECT_TRUE(conta.esaurito());
        EXPECT_TRUE(conservati.lette);
    }
}

TEST_F(CostruisciSettimane, ArchiviMancanti) {
    par = prova::parametri(2024, 6);
    pds::setIntero(par.data(), pds::parametri::PAR_AZIENDA, 2);
    prompt.atteso(GenereMessaggio::Errore, "Errore <2> in apertura archivio: unicig_r");
    EXPECT_EQ(
        fnScriviSettimana(righe.data(), par.data(), fdMtele, mtele.data(), b.data(),
                          dipendente.data(), vuoto.data(), "UC", 24, nullptr, giorno(2024, 6, 11),
                          azienda.data(), vuoto.data(), vuoto.data(), zeri.data(), vuoto.data(), 0),
        1);
    pds::setLettera(azienda, pds::ditte::DT_CONTRIBUTI_ENTI_BASE_PROPRIA, 'S');
    prompt.atteso(GenereMessaggio::Errore, "Errore <2> in apertura archivio: /usr/pag/0002/pres");
    EXPECT_EQ(costruisci(), 1);
    EXPECT_TRUE(prompt.esaurito());
}

// The walks over one payslip that keep the day classes, outside a run (inside one the archives
// read stay open between the walks, and no other process can take them alone): when another
// process holds alone, by the time of a later walk, an archive that walk reads (the payslip's CIG
// events, the calendars), that walk shows the failed open as the first one did not.
TEST_F(CostruisciSettimane, ArchivioOccupatoDopoLaPrimaPassataMostratoAncora) {
    struct Caso {
        const char* archivio;
        const char* testo;
        int volte;  // the messages the later walk shows
    };
    evento(2024, 6, 11);
    for (const Caso& caso : {Caso{"/usr/pag/0001/evcigbs", "archivio: /usr/pag/0001/evcigbs", 1},
                             Caso{"/usr/pag/base/calenda", "archivio: /usr/pag/base/calenda", 2}}) {
        SCOPED_TRACE(caso.archivio);
        ClassiGiornoLette conservati;
        const auto passata = [&] {
            return fnCostruisciSettimane(righe.data(), par.data(), fdMtele, mtele.data(), b.data(),
                                         dipendente.data(), vuoto.data(), azienda.data(), 1,
                                         RIGHE_FINESTRA, vuoto.data(), zeri.data(), vuoto.data(),
                                         SETTIMANE_SALTA_NON_IN_FORZA, &conservati);
        };
        ASSERT_EQ(passata(), 0);
        ASSERT_TRUE(prompt.esaurito());
        // Another process opens the archive alone and keeps it until told to let go.
        int pronto[2], fine[2];
        ASSERT_EQ(pipe(pronto), 0);
        ASSERT_EQ(pipe(fine), 0);
        const pid_t figlio = fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            close(pronto[0]);
            close(fine[1]);
            const int fd = isam::isamoo(caso.archivio, 'r', 'x');
            const char esito = fd >= 0 ? 'S' : 'N';
            if (write(pronto[1], &esito, 1) != 1) _exit(1);
            char c = 0;
            while (read(fine[0], &c, 1) > 0) {
            }
            _exit(0);
        }
        close(pronto[1]);
        close(fine[0]);
        char esito = 0;
        EXPECT_EQ(read(pronto[0], &esito, 1), 1);
        EXPECT_EQ(esito, 'S');
        {
            testing::PromptScriptato conta;
            for (int n = 0; n < caso.volte; ++n)
                conta.atteso(GenereMessaggio::Errore, caso.testo);
            EXPECT_EQ(passata(), 0);
            EXPECT_TRUE(conta.esaurito());
        }
        close(fine[1]);
        close(pronto[0]);
        int stato = 0;
        EXPECT_EQ(waitpid(figlio, &stato, 0), figlio);
    }
}

// The walks over one payslip that keep the day classes: a calendar rewritten between two walks
// (its Saturdays now working days) counts in the later walk as in a walk that kept the classes
// alone.
TEST_F(CostruisciSettimane, CalendarioRiscrittoTraLePassateContaNellaSeguente) {
    evento(2024, 6, 14);
    evento(2024, 6, 15);
    // Each walk writes into an empty pay-data archive.
    const auto passata = [&](ClassiGiornoLette& tenuti) {
        const int fd = isam::isamoo(TELE_R, 'u', 'm');
        EXPECT_GE(fd, 0);
        std::vector<char> r(2048, 0);
        while (isam::isamrf(fd, r.data(), 0) == 0)
            EXPECT_EQ(isam::isamdr(fd, r.data()), 0);
        isam::isamcl(fd);
        EXPECT_EQ(fnCostruisciSettimane(righe.data(), par.data(), fdMtele, mtele.data(), b.data(),
                                        dipendente.data(), vuoto.data(), azienda.data(), 1,
                                        RIGHE_FINESTRA, vuoto.data(), zeri.data(), vuoto.data(),
                                        SETTIMANE_SALTA_NON_IN_FORZA, &tenuti),
                  0);
        return prova::tutti(TELE_R);
    };
    ClassiGiornoLette conservati;
    passata(conservati);
    {
        const int fd = isam::isamoo("/usr/pag/base/calenda", 'u', 'm');
        ASSERT_GE(fd, 0);
        std::vector<char> r(LUNGHEZZA_CALENDARIO, 0);
        sbCreaCalendarioPredefinito(2024, 2, 0, 0, r.data());
        pds::setIntero(r.data(), pds::calenda::CA_CODICE, 1);
        std::vector<char> letto = r;
        ASSERT_EQ(isam::isamrk(fd, letto.data(), 0), 0);
        ASSERT_EQ(isam::isamrw(fd, r.data()), 0);
        isam::isamcl(fd);
    }
    const std::vector<std::string> seguente = passata(conservati);
    ClassiGiornoLette soloClassi;
    soloClassi.lette = true;
    soloClassi.classi = conservati.classi;
    EXPECT_EQ(seguente, passata(soloClassi));
}

TEST(ContatoreTeleR, PerMeseDiRiferimentoPerSettimanaOProssimo) {
    testing::RadiceTemporanea radice{false};
    radice.cartellaDati("/usr/lav/0001");
    creaArchivio("tele_r", TELE_R);
    const auto record = [](const char* tipo, int contatore, int numero) {
        std::string r =
            prova::recordTele("tele_r", tipo, 2024, 6, POSIZIONE, LAVORATORE, 1, 0, contatore);
        pds::setIntero(r.data(), tr::TR_ANNO_RIFERIMENTO_C, 2024);
        pds::setIntero(r.data(), tr::TR_MESE_RIFERIMENTO_C, numero);
        pds::setIntero(r.data(), tr::TR_SETTIMANA_NUMERO, numero);
        return r;
    };
    for (int c : {1, 2, 3}) {
        ASSERT_EQ(prova::aggiungi(TELE_R, record("CC", c, c + 2)), 0);
        ASSERT_EQ(prova::aggiungi(TELE_R, record("EC", c, c + 20)), 0);
    }
    const std::string par = prova::parametri(2024, 6);
    struct Caso {
        const char* tipo;
        int numero, settimana, atteso;
    } const casi[] = {{"CC", 4, 0, 2},  {"CC", 9, 0, 4},  {"EC", 0, 22, 2},
                      {"EC", 0, 30, 4}, {"RC", 0, 22, 1}, {"DC", 0, 0, 1}};
    for (const Caso& c : casi)
        EXPECT_EQ(
            fnProssimoContatoreTeleR(par.data(), record(c.tipo, 0, c.numero).data(), c.settimana),
            c.atteso)
            << c.tipo << c.numero << "/" << c.settimana;
    testing::PromptScriptato prompt;
    prompt.atteso(GenereMessaggio::Errore, "Errore <2> in apertura archivio: tele_r");
    std::string altra = prova::parametri(2024, 6);
    pds::setIntero(altra.data(), pds::parametri::PAR_AZIENDA, 2);
    EXPECT_EQ(fnProssimoContatoreTeleR(altra.data(), record("CC", 0, 4).data(), 0), -1);
}

TEST(CompattaSettimane, GruppiSuccessiviSalgonoEUltimoVuoto) {
    std::string r(2048, ' ');
    for (int n = 0; n < NUMERO_SETTIMANE_TELE_R; ++n) {
        pds::setIntero(r.data(), tr::TR_SETTIMANA_NUMERO, 10 + n, n);
        *pds::posto(r.data(), tr::TR_SETTIMANA_TIPO, n) = static_cast<char>('A' + n);
    }
    sbCompattaSettimane(r.data(), 1);
    std::string esito;
    for (int n = 0; n < NUMERO_SETTIMANE_TELE_R; ++n)
        esito += std::to_string(pds::intero(r.data(), tr::TR_SETTIMANA_NUMERO, n)) +
                 *pds::posto(r.data(), tr::TR_SETTIMANA_TIPO, n);
    EXPECT_EQ(esito, "10A12C13D14E15F0 ");
}

}  // namespace
}  // namespace kal::filing
