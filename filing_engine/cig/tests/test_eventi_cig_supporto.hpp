#pragma once
// Fixture of the CIG and solidarity-fund event tests: a company without timetables, a worker on
// the five-day calendar 1 and his June 2024 payslip with its companions, authorised events.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "filing_engine/calendar/calendario_dipendente.hpp"
#include "filing_engine/calendar/eventi_cig_temporanei.hpp"
#include "filing_engine/calendar/righe_eventi.hpp"
#include "filing_engine/calendar/tabella_settimana.hpp"
#include "filing_engine/cig/eventi_fondo_solidarieta.hpp"
#include "filing_engine/employees/tests/test_anagrafica_supporto.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/evcigtmp.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/decimali_prova.hpp"

namespace kal::filing::prova_eventi_cig {

using namespace prova_anagrafica;
using core::Dec;
using testing::aggiungiRecord;
using testing::CostruttoreRecord;
using testing::creaArchivio;

namespace ec = pds::evcig;
namespace et = pds::evcigtmp;

inline constexpr int DIPENDENTE = 5;
inline constexpr int ORARIO = 10;
inline constexpr int EVENTO = 7;
inline constexpr int VOCE_SOLID1 = 501;
inline constexpr int VOCE_SOLID2 = 502;
inline constexpr int VOCE_CIGOR = 601;
inline constexpr int VOCE_CIGST = 602;
inline constexpr int VOCE_CIGOR1 = 603;
inline constexpr uint32_t TIPO_FIS = 1u << TIPO_SOLIDARIETA;
inline constexpr uint32_t TIPO_SLR = 1u << TIPO_SOLIDARIETA_SLR;

class ProfonditaStorico {
  public:
    explicit ProfonditaStorico(int anni) : precedente_(statoCalcolo().anniFinestraCig) {
        statoCalcolo().anniFinestraCig = anni;
    }
    ~ProfonditaStorico() { statoCalcolo().anniFinestraCig = precedente_; }

  private:
    int precedente_;
};

using testing::dec;

inline std::string calendario(int anno) {
    std::vector<char> r(LUNGHEZZA_CALENDARIO, 0);
    sbCreaCalendarioPredefinito(anno, 1, 0, 0, r.data());
    pds::setIntero(r.data(), pds::calenda::CA_CODICE, 1);
    return std::string(r.begin(), r.end());
}

// A company without timetables, a worker on the five-day calendar 1 and his June 2024 payslip
// (100 a day, 8 hours, 12.5 an hour) whose item SOLID1 pays 16 hours of the fund event 7, a
// week of solidarity from Monday 10 to Friday 14 June filed under June 2024.
class FixtureEventiCig : public FixturePaghe {
  protected:
    testing::PromptScriptato prompt;
    ProfonditaStorico profondita{1};
    std::string par = parametri(2024, 6);
    std::string azienda = CostruttoreRecord("ditte")
                              .testo("DT_TIPO", "A")
                              .intero("DT_DITTA", AZIENDA)
                              .testo("DT_CONTRIBUTI_ENTI_BASE_PROPRIA", " ")
                              .dati();
    std::string dip = CostruttoreRecord("dip")
                          .testo("DIP_TIPO", "A")
                          .intero("DIP_NUMERO", DIPENDENTE)
                          .intero("DIP_ANNO", 2024)
                          .intero("DIP_CODICE_ORARIO", ORARIO)
                          .data("DIP_DATA_ASSUNZIONE", 2020, 1, 1)
                          .dati();
    std::string b = bustaGiugno(0);
    std::vector<RigaEvento> righe = std::vector<RigaEvento>(RIGHE_FINESTRA);
    std::string classi = std::string(LUNGHEZZA_CLASSI_GIORNO, ' ');
    int flagClassi = 0;
    std::string altri = std::string(LUNGHEZZA_ALTRI_DATI_PERIODI, '\0');

    void SetUp() override {
        FixturePaghe::SetUp();
        for (const char* a : {"calenda", "orari", "ditte", "tabco", "tabqu", "eventi", "causa"})
            creaArchivio(a, std::string("/usr/pag/base/") + a);
        for (const char* a : {"dip", "ripres", "pres", "buste", "abuste", "rbuste", "cbuste",
                              "evcig", "evcigdip", "evcigbs"})
            creaArchivio(a, std::string("/usr/pag/0001/") + a);
        aggiungiRecord("/usr/pag/base/ditte", azienda);
        aggiungiRecord("/usr/pag/0001/dip", dip);
        aggiungiRecord("/usr/pag/base/calenda", calendario(2023));
        aggiungiRecord("/usr/pag/base/calenda", calendario(2024));
        aggiungiRecord("/usr/pag/base/orari", CostruttoreRecord("orari")
                                                  .testo("OR_TIPO", "A")
                                                  .intero("OR_CODICE", ORARIO)
                                                  .intero("OR_CALENDARIO", 1)
                                                  .dati());
        for (auto [codice, classe] : {std::pair{VOCE_SOLID1, "SOLID1"},
                                      {VOCE_SOLID2, "SOLID2"},
                                      {VOCE_CIGOR, "CIGOR"},
                                      {VOCE_CIGST, "CIGST"},
                                      {VOCE_CIGOR1, "CIGOR1"},
                                      {29, "CIGOR"}})
            aggiungiRecord("/usr/pag/base/causa", CostruttoreRecord("causa")
                                                      .testo("CA_TIPO", " ")
                                                      .intero("CA_CODICE", codice)
                                                      .testo("CA_CLASSE", classe)
                                                      .testo("CA_UNITA", "H")
                                                      .dati());
        sbAzzeraRigheEventi(righe.data(), RIGHE_FINESTRA);
        ASSERT_EQ(fnCreaArchivioTemporaneo("evcigtmp", et::tracciato.lunghezza), 0);
    }

    static std::string bustaGiugno(int numero, int posizione = 1) {
        return busta(2024, DIPENDENTE, 6, 'B', numero, posizione)
            .decimale("BU_PAGA_GIORNALIERA", "100")
            .decimale("BU_ORE_GIORNALIERE", "8")
            .decimale("BU_PAGA_ORARIA", "12.5")
            .data("BU_PERIODO_INIZIO", 2024, 6, 1)
            .data("BU_PERIODO_FINE", 2024, 6, 30)
            .dati();
    }

    // The payslip with its companions: R data tying slot `slot` to `evento`, one item.
    void registraBusta(const std::string& bu, int slot = 0, int evento = EVENTO,
                       int voce = VOCE_SOLID1, const char* ore = "16") {
        aggiungiRecord("/usr/pag/0001/buste", bu);
        // A companion record: the payslip's key under the companion's own letter.
        auto compagno = [&](const char* archivio, const char* lettera) {
            std::string r(2048, '\0');
            std::memcpy(r.data(), bu.data(),
                        static_cast<std::size_t>(pds::buste::BU_NUMERO.fine()));
            *pds::posto(r.data(), pds::rbuste::RB_TIPO) = *lettera;
            return r;
        };
        namespace rb_ = pds::rbuste;
        std::string rb = compagno("rbuste", "R");
        if (slot < rb_::RB_EVENTO_FONDO.ripetizioni)
            pds::setIntero(rb.data(), rb_::RB_EVENTO_FONDO, evento, slot);
        else
            pds::setIntero(rb.data(), rb_::RB_EVENTO_SOLFIG, evento);
        pds::setIntero(rb.data(), rb_::RB_TABELLA_FONDO, 3);
        aggiungiRecord("/usr/pag/0001/rbuste", rb);
        aggiungiRecord("/usr/pag/0001/abuste", compagno("abuste", "D"));
        aggiungiRecord("/usr/pag/0001/abuste", compagno("abuste", "E"));
        CostruttoreRecord c("cbuste");
        c.testo("CB_TIPO", "C")
            .intero("CB_ANNO", 2024)
            .intero("CB_DIPENDENTE", DIPENDENTE)
            .intero("CB_MESE", 6)
            .testo("CB_GENERE", "B")
            .intero("CB_NUMERO", pds::intero(bu.data(), pds::buste::BU_NUMERO))
            .intero("CB_CODICE", voce, 0)
            .decimale("CB_QUANTITA", ore, 0);
        aggiungiRecord("/usr/pag/0001/cbuste", c.dati());
    }

    static CostruttoreRecord evento(int tipo = 11) {
        CostruttoreRecord e("evcig");
        e.intero("EC_ANNO", 2024)
            .intero("EC_MESE", 6)
            .intero("EC_POSIZIONE", 1)
            .intero("EC_EVENTO", EVENTO)
            .intero("EC_TIPO", tipo)
            .testo("EC_CHIUSO", "S")
            .testo("EC_DESCRIZIONE", "AUT0001")
            .data("EC_PERIODO_INIZIO", 2024, 6, 10)
            .data("EC_PERIODO_FINE", 2024, 6, 14)
            .intero("EC_MESE_2", 6)
            .intero("EC_ANNO_2", 2024)
            .testo("EC_PAGAMENTO_DIRETTO", "N");
        return e;
    }

    int scrivi(const std::string& ev) {
        sbPeriodiEventiFondoSolidarieta(altri.data(), rbuste().data(), ev.data());
        return fnEventiFondoSolidarietaBusta(righe.data(), azienda.data(), par.data(), dip.data(),
                                             b.data(), altri.data(), ev.data(), 2024, 6,
                                             &flagClassi, classi.data());
    }

    std::string rbuste() {
        namespace rb_ = pds::rbuste;
        std::string r(2048, '\0');
        *pds::posto(r.data(), rb_::RB_TIPO) = 'R';
        // The payslip's key after its letter.
        for (const pds::Campo* c :
             {&rb_::RB_ANNO, &rb_::RB_DIPENDENTE, &rb_::RB_MESE, &rb_::RB_GENERE, &rb_::RB_NUMERO})
            pds::copia(r.data(), b.data(), *c);
        isam::ArchivioAperto a("/usr/pag/0001/rbuste", 'r', 'm');
        std::vector<char> v(r.begin(), r.end());
        if (a.leggiEsatto(v) == 0) r.assign(v.begin(), v.end());
        return r;
    }

    std::string eventoArchiviato(int numero = EVENTO) {
        isam::ArchivioAperto a("/usr/pag/0001/evcig", 'r', 'm');
        std::vector<char> v(2048, 0);
        pds::setIntero(v.data(), ec::EC_ANNO, 2024);
        pds::setIntero(v.data(), ec::EC_MESE, 6);
        pds::setIntero(v.data(), ec::EC_POSIZIONE, 1);
        pds::setIntero(v.data(), ec::EC_EVENTO, numero);
        EXPECT_EQ(a.leggiEsatto(v), 0);
        return std::string(v.begin(), v.end());
    }

    RigaEvento& riga(int anno, int mese, int g) {
        return righe[static_cast<std::size_t>(
            fnIndiceGiornoFinestra(par.data(), giorno(anno, mese, g)))];
    }

    std::string codiceTemporaneo() {
        isam::ArchivioAperto a(radice.home() + "/evcigtmp", 'r', 'm');
        std::vector<char> v(static_cast<std::size_t>(et::tracciato.lunghezza), 0);
        if (a.leggiPrimo(v) != 0) return "";
        return std::string(pds::testo(v.data(), et::ET_CODICE));
    }
};

}  // namespace kal::filing::prova_eventi_cig
