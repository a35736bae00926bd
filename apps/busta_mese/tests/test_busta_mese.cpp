// The front computes the sample installation's March 2024 payslip of its full-time clerk as far
// as the engine's steps go, either as a new payslip or as the stored payslip computed again, says
// where it stops, and leaves the company's archives as they were.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "apps/busta_mese/busta_mese.hpp"
#include "apps/busta_mese/tests/supporto_front.hpp"
#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/interfaccia/cancella_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/chiave_lavoro_busta.hpp"
#include "platform/descriptors/modelli.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buscommit.hpp"
#include "platform/descriptors/pag/busdimd.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/unific.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/guasti_prova.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/svc5.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/anagrafiche_esempio.hpp"
#include "tools/dati_esempio/installazione.hpp"
#include "tools/dati_esempio/tabelle_paghe_2024.hpp"
#include "tools/generatore/archivi.hpp"
#include "tools/generatore/azienda.hpp"

namespace {

using namespace kal;
namespace fs = std::filesystem;

using app::prova::diversi;
using app::prova::Esecuzione;
using app::prova::eseguiCatturando;
using app::prova::recordAzienda;

// Every archive of the company's payroll folder: its file's bytes and its records, one after the
// other.
std::map<std::string, std::string> archiviAzienda() {
    std::map<std::string, std::string> archivi;
    const fs::path cartella = env::percorsoReale("/usr/pag/0001");
    for (const fs::directory_entry& f : fs::directory_iterator(cartella)) {
        if (f.path().extension() != ".dat") continue;
        const std::string nome = f.path().stem().string();
        isam::ArchivioAperto archivio("/usr/pag/0001/" + nome, 'r', 'm');
        std::ifstream file(f.path(), std::ios::binary);
        archivi[nome + ".dat"] =
            std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        std::string& immagine = archivi[nome];
        if (!archivio) {
            immagine = "illeggibile";
            continue;
        }
        std::string r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
        for (int rc = archivio.leggiPrimo(r); rc == 0; rc = archivio.leggiSuccessivo(r))
            immagine += r;
    }
    return archivi;
}

// The archives whose records differ between two images (added and removed ones included).
std::string diversi(const std::map<std::string, std::string>& a,
                    const std::map<std::string, std::string>& b) {
    std::string nomi;
    for (const auto& [nome, immagine] : a)
        if (!b.contains(nome) || b.at(nome) != immagine) nomi += nome + " ";
    for (const auto& [nome, immagine] : b)
        if (!a.contains(nome)) nomi += nome + " ";
    return nomi;
}

// An action of the front on the month's stored payslip.
Esecuzione azione(const char* nome) {
    return eseguiCatturando([nome] {
        app::RichiestaBusta r{1, 1, 2024, 3};
        return app::operaSuBustaMese(r, nome, stdout);
    });
}
// A record of a payslip archive keyed as the clerk's March 2024 base payslip number 0.
std::string chiaveBusta(char lettera, int lunghezza) {
    namespace klb = pds::chiave_lavoro_busta;
    std::string r(static_cast<std::size_t>(lunghezza), '\0');
    pds::setLettera(r.data(), klb::KLB_LETTERA, lettera);
    pds::setIntero(r.data(), klb::KLB_ANNO, 2024);
    pds::setIntero(r.data(), klb::KLB_DIPENDENTE, 1);
    pds::setIntero(r.data(), klb::KLB_MESE, 3);
    pds::setLettera(r.data(), klb::KLB_GENERE, 'B');
    pds::setIntero(r.data(), klb::KLB_NUMERO, 0);
    return r;
}
// Whether a record of one of the payslip's own archives belongs to that payslip; in the holiday
// ledger, the movements the payslip wrote.
bool dellaBusta(const std::string& archivio, const std::string& r) {
    if (archivio == "feper") {
        namespace fp = pds::feper;
        return pds::intero(r.data(), fp::FP_ANNO) == 2024 &&
               pds::intero(r.data(), fp::FP_MESE) == 3 &&
               pds::intero(r.data(), fp::FP_DIPENDENTE) == 1 &&
               pds::intero(r.data(), fp::FP_NUMERO) == 0;
    }
    // The payslip's record of the month's workforce detail (the employee has no other base
    // payslip in the month).
    if (archivio == "busdimd") {
        namespace bd = pds::busdimd;
        return pds::intero(r.data(), bd::BD_ANNO) == 2024 &&
               pds::intero(r.data(), bd::BD_MESE) == 3 &&
               pds::intero(r.data(), bd::BD_DIPENDENTE) == 1;
    }
    // The payslip's calculation log, in the log of its year.
    if (archivio.starts_with("bustelog") && archivio != "bustelog")
        return r.compare(0, 10, chiaveBusta('B', 10)) == 0;
    for (const char* a : {"buste", "cbuste", "abuste", "rbuste", "sbuste", "bustece"}) {
        if (archivio != a) continue;
        return r.compare(1, pds::chiave_lavoro_busta::KLB_PRIMO_CAMPO.offset - 1,
                         chiaveBusta(' ', 16), 1,
                         pds::chiave_lavoro_busta::KLB_PRIMO_CAMPO.offset - 1) == 0;
    }
    return false;
}

class BustaMese : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(pds::generaModelli(env::radiceDati()), 0);
        ASSERT_EQ(generatore::creaAzienda(generatore::aziendaEsempio()), 0);
        ASSERT_EQ(strumenti::scriviTabellePaghe2024(), 0);
        // The standard 2024 work calendar (Saturdays off), code 0 as the employees name it, in
        // place of the calendars the company was created with.
        pds::Record calendario(pds::calenda::tracciato);
        ASSERT_EQ(payslip::fnCreaCalendarioStandard(2024, 1, 0, 0, calendario.dati()), 0);
        calendario.setIntero(pds::calenda::CA_CODICE, 0);
        ASSERT_EQ(generatore::scriviArchivio("/usr/pag/base/calenda", pds::calenda::tracciato,
                                             {calendario}),
                  0);
        prima_ = archiviAzienda();
        ASSERT_FALSE(prima_.empty());
    }

    // The month's stored payslip of the clerk computed with the operation kind.
    Esecuzione calcola(const char* operazione) {
        return eseguiCatturando([operazione] {
            app::RichiestaBusta r{1, 1, 2024, 3};
            r.operazione = operazione;
            return app::calcolaBustaMese(r, stdout);
        });
    }

    kal::testing::RadiceTemporanea radice_;
    std::map<std::string, std::string> prima_;
};

TEST_F(BustaMese, NuovaBustaDelMeseGiaElaborato) {
    const Esecuzione e = calcola("IMM");
    EXPECT_NE(e.testo.find("Busta 03/2024 della ditta 0001, dipendente 1, operazione IMM\n"),
              std::string::npos);
    // The month holds the stored payslip: the host is asked to confirm a further one, which is
    // computed and not registered.
    EXPECT_NE(
        e.testo.find(
            "Richiesta del motore: azione 0, un'altra busta del mese per il dipendente: si'\n"),
        std::string::npos);
    EXPECT_EQ(e.esito, 0);
    EXPECT_NE(e.testo.find("Esito: 0 (busta calcolata)"), std::string::npos);
    EXPECT_EQ(diversi(archiviAzienda(), prima_), "");
}

TEST_F(BustaMese, RicalcoloDellaBustaMemorizzata) {
    const Esecuzione e = calcola("DIP");
    EXPECT_NE(e.testo.find("operazione DIP\n"), std::string::npos);
    // The stored payslip is read, its key and marks kept, the calendar, the linked payslips, the
    // header, the period and the tables are set up, and the payslip is computed again.
    EXPECT_EQ(e.esito, 0) << e.testo;
    EXPECT_NE(e.testo.find("Esito: 0 (busta calcolata)"), std::string::npos);
    // Nothing is deleted or written while the payslip is computed again.
    EXPECT_EQ(diversi(archiviAzienda(), prima_), "");
}

// A rebuild that is to be saved, over a company folder that cannot be written: it stops, and the
// stored payslip and its companions are all still there, byte for byte.
TEST_F(BustaMese, RicalcoloDaRegistrareSuArchiviNonScrivibili) {
    // Every write of the storage fails from the computation on (the injected faults of the test
    // build: file permissions would not stop a run as the superuser).
    if (!isam::armaGuastiProva(1)) GTEST_SKIP() << "build senza guasti iniettati";
    const Esecuzione e = calcola("DIP2");
    isam::disarmaGuastiProva();
    EXPECT_EQ(e.esito, 1);
    EXPECT_NE(e.testo.find("Esito: 1 (busta non calcolata, nulla registrato)"), std::string::npos);
    EXPECT_EQ(diversi(archiviAzienda(), prima_), "");
}

// The month's stored payslip undone and deleted through the front while what the operation needs
// is missing (no variation copy; one of the payslip's archives): each says why and leaves every
// archive as it was.
TEST_F(BustaMese, AzioniSullaBustaMemorizzataSenzaLeRoutineNonToccanoGliArchivi) {
    struct Caso {
        const char* azione;
        const char* atteso;
        const char* esito;
    };
    for (const Caso& c :
         {Caso{"ANNULLA", "Esito: 0 (variazione non annullata)", "variazione non annullata"},
          Caso{"CANCELLA", "in apertura archivio: bustece", "Esito: 0 (busta non cancellata)"}}) {
        SCOPED_TRACE(c.azione);
        // The deletion finds the payslip's building-fund archive gone.
        if (std::string_view(c.azione) == "CANCELLA") {
            for (const char* estensione : {".dat", ".idx"})
                fs::remove(env::percorsoReale(std::string("/usr/pag/0001/bustece") + estensione));
            prima_ = archiviAzienda();
        }
        const Esecuzione e = azione(c.azione);
        EXPECT_EQ(e.esito, 1);
        EXPECT_NE(e.testo.find(c.atteso), std::string::npos) << e.testo;
        EXPECT_NE(e.testo.find(c.esito), std::string::npos) << e.testo;
        EXPECT_EQ(diversi(archiviAzienda(), prima_), "");
    }
}

// The sample installation, whose clerk's March 2024 payslip the engine computes to its end.
class BustaCampione : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice_.cartella() + "/campione"), 0);
    }
    kal::testing::RadiceTemporanea radice_;
};

// A new payslip carries the release of the installed program that computed it, into the archive.
TEST_F(BustaCampione, LaNuovaBustaPortaLaReleaseInstallata) {
    std::ofstream(env::radiceProgrammi() + "/pag.mew") << "14.32.1\n";
    const Esecuzione salvata = app::prova::calcolaESalva(3, "DIP");
    ASSERT_EQ(salvata.esito, 0) << salvata.testo;
    const std::string b = app::prova::bustaMemorizzata(1, 3);
    ASSERT_FALSE(b.empty()) << salvata.testo;
    EXPECT_EQ(labor::svc5::PAG_fnReleaseBusta_ToLongW32(b.data()), 14321);
}

// The stored payslip computed again and saved over itself, reopened for a variation, varied and
// saved, then the variation undone: every record of every archive of the company is back as it
// was before the payslip was reopened.
TEST_F(BustaCampione, SalvataggioRiaperturaEAnnulloDellaVariazione) {
    const Esecuzione salvata = app::prova::calcolaESalva(3, "DIP");
    ASSERT_EQ(salvata.esito, 0) << salvata.testo;
    EXPECT_NE(salvata.testo.find("Salvataggio: -1 (busta registrata)"), std::string::npos);
    const auto primaDellaRiapertura = recordAzienda();

    const Esecuzione riaperta = azione("RIAPRI");
    ASSERT_EQ(riaperta.esito, 0) << riaperta.testo;
    EXPECT_NE(riaperta.testo.find("Esito: 0 (busta riaperta)"), std::string::npos);
    EXPECT_NE(riaperta.testo.find("  C  10465        quantita' 1.00 importo 129.00"),
              std::string::npos)
        << riaperta.testo;
    // The opening keeps a copy of the payslip's calculation log, and changes nothing else.
    const auto primaDellaVariazione = recordAzienda();
    EXPECT_EQ(diversi(primaDellaVariazione, primaDellaRiapertura), "bustelog ");

    // The variation: the payslip registered again, then its stored figures and one companion
    // changed as a host's edit would.
    ASSERT_EQ(app::prova::calcolaESalva(3, "DIP2").esito, 0);
    {
        namespace bu = pds::buste;
        isam::ArchivioAperto buste("/usr/pag/0001/buste", 'u', 'm');
        std::string b = chiaveBusta('B', bu::tracciato.lunghezza);
        ASSERT_EQ(buste.leggiEsatto(b), 0);
        pds::setDec(b.data(), bu::BU_NETTO_EURO, *core::Dec::daTesto("1.00"));
        ASSERT_EQ(buste.riscrivi(b), 0);
        isam::ArchivioAperto sbuste("/usr/pag/0001/sbuste", 'u', 'm');
        ASSERT_EQ(sbuste.cancella(chiaveBusta('S', pds::sbuste::tracciato.lunghezza)), 0);
    }
    ASSERT_NE(diversi(recordAzienda(), primaDellaVariazione), "");

    const Esecuzione annullata = azione("ANNULLA");
    ASSERT_EQ(annullata.esito, 0) << annullata.testo;
    EXPECT_NE(annullata.testo.find("Esito: -1 (variazione annullata)"), std::string::npos);
    // The log goes back to its copy and the copy is dropped: the company is as before the opening.
    EXPECT_EQ(diversi(recordAzienda(), primaDellaRiapertura), "");
}

// The deletion takes every record of the payslip's key out of the payslip's archives, and the
// month's commit record of its employee, and leaves every other record of the company where it
// was.
TEST_F(BustaCampione, LaCancellazioneTogliesoloLaBustaDellaChiave) {
    ASSERT_EQ(app::prova::calcolaESalva(3, "DIP").esito, 0);
    const auto prima = recordAzienda();
    const Esecuzione e = azione("CANCELLA");
    // The deletion's wage-supplement, solidarity-fund and attendance steps find nothing of the
    // payslip in the sample company, which uses none of them, and report no error.
    EXPECT_EQ(e.testo.find("Errore"), std::string::npos) << e.testo;
    // The payslip is deleted from its window: opened first, its variation copy is there.
    EXPECT_EQ(e.testo.find("varbu"), std::string::npos) << e.testo;
    ASSERT_EQ(e.esito, 0) << e.testo;
    EXPECT_NE(e.testo.find("Esito: -1 (busta cancellata)"), std::string::npos);
    const auto dopo = recordAzienda();
    // The month's commit record goes with the clerk's only payslip of the month; the other
    // employees' stay.
    const auto commitDelMese = [](const std::string& r) {
        namespace bc = pds::buscommit;
        return pds::intero(r.data(), bc::BC_ANNO) == 2024 &&
               pds::intero(r.data(), bc::BC_DIPENDENTE) == 1 &&
               pds::intero(r.data(), bc::BC_MESE) == 3;
    };
    EXPECT_EQ(
        std::count_if(prima.at("buscommit").begin(), prima.at("buscommit").end(), commitDelMese),
        1);
    for (const auto& [nome, righe] : prima) {
        SCOPED_TRACE(nome);
        std::multiset<std::string> attesi;
        for (const std::string& r : righe)
            if (!dellaBusta(nome, r) && !(nome == "buscommit" && commitDelMese(r)))
                attesi.insert(r);
        // The saved payslip has its record in each of its own archives (two in abuste: 'D', 'E').
        if (dellaBusta(nome, chiaveBusta(' ', 16))) {
            EXPECT_EQ(righe.size() - attesi.size(), nome == "abuste" ? 2u : 1u);
        }
        EXPECT_EQ(dopo.at(nome), attesi);
    }
}

// A companion archive that cannot be written makes the save fail: the stored payslip and its
// companions stay as they were (the computation's own calculation log aside, which the engine
// keeps when the payslip is computed).
TEST_F(BustaCampione, UnCompagnoNonScrivibileLasciaLaBustaComEra) {
    // The sample's own payslips were saved in this process: the connection the record manager
    // keeps for the archive goes before its file is overwritten.
    ASSERT_EQ(isam::rilasciaArchivio("/usr/pag/0001/bustece"), 0);
    {
        std::ofstream rovinato(env::percorsoReale("/usr/pag/0001/bustece.dat"),
                               std::ios::binary | std::ios::trunc);
        rovinato << "non e' un archivio";
    }
    auto archiviBusta = [] {
        auto tutti = recordAzienda();
        std::erase_if(tutti, [](const auto& a) { return a.first.starts_with("bustelog"); });
        return tutti;
    };
    const auto prima = archiviBusta();
    const Esecuzione e = app::prova::calcolaESalva(3, "DIP");
    EXPECT_EQ(e.esito, 1) << e.testo;
    // The archive that could not be used is named, and the save reports its failure.
    EXPECT_NE(e.testo.find("bustece"), std::string::npos) << e.testo;
    EXPECT_NE(e.testo.find("Salvataggio: 0 (busta non registrata)"), std::string::npos) << e.testo;
    EXPECT_EQ(diversi(archiviBusta(), prima), "");
}

// The main road of a payslip, worked by hand from the 2024 rules: a full-time clerk of the sample
// company (no attendance, Cassa Edile, pension fund or sites), paid 3,000.00 a month: his stored
// March 2024 payslip is computed again from his data and registered.
//   INPS: base 3,000.00 (above 2,692.00 a month: no IVS reduction), 9.19 % = 275.70.
//   IRPEF base: 3,000.00 - 275.70 = 2,724.30.
//   Gross tax of the month, on the brackets divided by 12: 2,333.33 at 23 % = 536.67, the
//   remaining 390.97 at 35 % = 136.84; 673.51.
//   Work deduction: the income declared for the year, 13 months of 2,724.30 = 35,415.90, lies in
//   the 28,000-50,000 band: 1,910 x (50,000 - 35,415.90) / 22,000 = 1,910 x 0.6629 (truncated
//   at the fourth decimal) = 1,266.14 a year; for the 31 days of March,
//   1,266.14 x 31 / 365 = 107.54.
//   Net tax 673.51 - 107.54 = 565.97; net pay 3,000.00 - 275.70 - 565.97 = 2,158.33.
class BustaDiRiferimento : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice_.cartella() + "/campione"), 0);
        // The clerk's level minimum at March 2024 is 1,993.04: his superminimum brings the month
        // to 3,000.00; he declares the year's income his thirteen monthly pays give.
        ASSERT_EQ(
            strumenti::aggiornaAnagraficheDipendenti([](char* a) {
                if (pds::intero(a, pds::dip::DIP_NUMERO) != 1) return;
                pds::setDec(a, pds::dip::DIP_SUPERMINIMO_PERSONALE, *core::Dec::daTesto("1006.96"));
                pds::setLettera(a, pds::dip::DIP_USA_REDDITO_PRESUNTO, 'S');
                pds::setDec(a, pds::dip::DIP_REDDITO_PRESUNTO, *core::Dec::daTesto("35415.90"));
            }),
            0);
        // The sample's own save carried the clerk's March deductions onto his numeric sheet, where
        // a later calculation keeps them; the payslip is worked here from his new data, so the
        // sheet holds no recorded deduction.
        ASSERT_NO_FATAL_FAILURE(app::prova::senzaDetrazioniInScheda());
    }
    kal::testing::RadiceTemporanea radice_;
};

TEST_F(BustaDiRiferimento, MarzoDuemilaventiquattroCalcolataERegistrata) {
    const Esecuzione e = eseguiCatturando([] {
        app::RichiestaBusta r{1, 1, 2024, 3};
        r.operazione = "DIP2";
        return app::calcolaBustaMese(r, stdout);
    });
    ASSERT_EQ(e.esito, 0) << e.testo;

    namespace bu = pds::buste;
    const std::string b = app::prova::bustaMemorizzata(1, 3);
    ASSERT_FALSE(b.empty()) << e.testo;
    struct Atteso {
        const pds::Campo& campo;
        const char* importo;
    };
    for (const Atteso& a :
         {Atteso{bu::BU_TOTALE_LORDO, "3000.00"}, Atteso{bu::BU_IMPONIBILE_CONTRIBUTI, "3000.00"},
          Atteso{bu::BU_RITENUTE_INPS, "275.70"}, Atteso{bu::BU_IMPONIBILE_IRPEF, "2724.30"},
          Atteso{bu::BU_IMPOSTA_LORDA, "673.51"},
          Atteso{bu::BU_DETRAZIONE_LAVORO_SPETTANTE, "1266.14"},
          Atteso{bu::BU_DETRAZIONE_LAVORO_DIPENDENTE, "107.54"},
          Atteso{bu::BU_IMPOSTA_DOVUTA, "565.97"}, Atteso{bu::BU_NETTO_EURO, "2158.33"}}) {
        SCOPED_TRACE(std::string(a.campo.nome));
        EXPECT_EQ(pds::dec(b.data(), a.campo).testo(2), a.importo);
    }
}

// Saved, the payslip carries its deductions onto the clerk's records: the work deduction of the
// year worked by hand above (1,266.14) and its days onto the 2024 numeric sheet, the income the
// deductions were worked on into the master.
TEST_F(BustaDiRiferimento, IlSalvataggioPortaLeDetrazioniSullaSchedaNumerica) {
    const Esecuzione e = app::prova::calcolaESalva(3, "DIP");
    ASSERT_EQ(e.esito, 0) << e.testo;
    namespace bu = pds::buste;
    namespace nu = pds::numerica;
    const std::string b = app::prova::bustaMemorizzata(1, 3);
    ASSERT_FALSE(b.empty()) << e.testo;
    isam::ArchivioAperto dip("/usr/pag/0001/dip", 'r', 'm');
    ASSERT_TRUE(dip);
    std::string scheda(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
    pds::setLettera(scheda.data(), nu::NU_TIPO, 'N');
    pds::setIntero(scheda.data(), nu::NU_NUMERO, 1);
    pds::setIntero(scheda.data(), nu::NU_ANNO, 2024);
    ASSERT_EQ(dip.leggiEsatto(scheda), 0);
    EXPECT_EQ(pds::dec(scheda.data(), nu::NU_DETRAZIONE_LAVORO).testo(2), "1266.14");
    EXPECT_GT(pds::intero(b.data(), bu::BU_GIORNI_NOTAX), 0);
    EXPECT_EQ(pds::intero(scheda.data(), nu::NU_GIORNI_DETRAZIONE),
              pds::intero(b.data(), bu::BU_GIORNI_NOTAX));
    std::string anagrafica(scheda.size(), '\0');
    pds::setLettera(anagrafica.data(), pds::dip::DIP_TIPO, 'A');
    pds::setIntero(anagrafica.data(), pds::dip::DIP_NUMERO, 1);
    pds::setIntero(anagrafica.data(), pds::dip::DIP_ANNO, 2024);
    ASSERT_EQ(dip.leggiEsatto(anagrafica), 0);
    EXPECT_EQ(pds::dec(anagrafica.data(), pds::dip::DIP_REDDITO_PRESUNTO),
              pds::dec(b.data(), bu::BU_REDDITO_NOTAX));
    EXPECT_EQ(pds::lettera(anagrafica.data(), pds::dip::DIP_USA_REDDITO_PRESUNTO), 'S');
}

// Saved, the payslip carries the deduction-recalculation flag in its other data: 'N' for the
// permanent clerk whose earlier payslips never asked for it. With the company always
// recalculating, the year's and the month's deductions are worked out again at the end of the
// calculation from the payslip's own income and applied: the same figures as worked by hand above
// (work deduction of the year 1,266.14, of the month 107.54, net 2,158.33).
TEST_F(BustaDiRiferimento, LaBustaSalvataPortaIlFlagDiRicalcoloDetrazioni) {
    namespace bu = pds::buste;
    for (const char sempre : {'N', 'S'}) {
        SCOPED_TRACE(sempre == 'S' ? "company always recalculates" : "on request only");
        ASSERT_NO_FATAL_FAILURE(app::prova::ritoccaDitta([&](char* d) {
            pds::setLettera(d, pds::ditte::DT_RICALCOLO_DETRAZIONI_FAMILIARI, sempre);
        }));
        ASSERT_NO_FATAL_FAILURE(app::prova::senzaDetrazioniInScheda());
        const Esecuzione e = app::prova::calcolaESalva(3, "DIP");
        ASSERT_EQ(e.esito, 0) << e.testo;
        const std::string altri = app::prova::altriDatiMemorizzati(1, 3);
        ASSERT_FALSE(altri.empty()) << e.testo;
        EXPECT_EQ(pds::lettera(altri.data(), pds::abuste::AB_RICALCOLA_GIORNI_DETRAZIONE), 'N');
        const std::string b = app::prova::bustaMemorizzata(1, 3);
        ASSERT_FALSE(b.empty()) << e.testo;
        EXPECT_EQ(pds::dec(b.data(), bu::BU_DETRAZIONE_LAVORO_SPETTANTE).testo(2), "1266.14");
        EXPECT_EQ(pds::dec(b.data(), bu::BU_DETRAZIONE_LAVORO_DIPENDENTE).testo(2), "107.54");
        EXPECT_EQ(pds::dec(b.data(), bu::BU_NETTO_EURO).testo(2), "2158.33") << e.testo;
    }
}

// A company that pays the withholdings in the following month: once the April 2024 payment form
// is filed, an action on the March payslip warns that the form must be looked at again; before it
// is filed, nothing is said.
TEST_F(BustaCampione, UnaDelegaGiaElaborataVieneSegnalata) {
    ASSERT_EQ(app::prova::calcolaESalva(3, "DIP").esito, 0);
    {
        isam::ArchivioAperto ditte("/usr/pag/base/ditte", 'u', 'm');
        std::string d(static_cast<std::size_t>(ditte.lunghezzaRecord()), '\0');
        pds::setLettera(d.data(), pds::ditte::DT_TIPO, 'A');
        pds::setIntero(d.data(), pds::ditte::DT_DITTA, 1);
        ASSERT_EQ(ditte.leggiEsatto(d), 0);
        pds::setLettera(d.data(), pds::ditte::DT_MESE_SECONDO_ACCONTO, '2');
        ASSERT_EQ(ditte.riscrivi(d), 0);
    }
    const char* avviso = "la delega F24 che versa le ritenute della busta 03/2024 del dipendente 1";
    const Esecuzione prima = azione("RIAPRI");
    EXPECT_EQ(prima.testo.find(avviso), std::string::npos) << prima.testo;
    isam::rilasciaArchivio("/usr/pag/0001/unific");
    kal::testing::creaArchivio("unific", "/usr/pag/0001/unific");
    pds::Record riga(pds::unific::tracciato);
    riga.setTesto(pds::unific::SCTIRE, "I");
    riga.setIntero(pds::unific::SCANNO, 2024);
    riga.setIntero(pds::unific::SCMESE, 4);
    riga.setIntero(pds::unific::SCNUMEL, 1);
    riga.setTesto(pds::unific::SCCACON, "DM10");
    ASSERT_EQ(kal::testing::aggiungiRecord("/usr/pag/0001/unific", riga.immagine()), 0);
    const Esecuzione dopo = azione("RIAPRI");
    EXPECT_NE(dopo.testo.find(avviso), std::string::npos) << dopo.testo;
}

// The sample's clerk taken on by the company as a construction worker on the building workers'
// fund of the province (table 31), with his 2,150.00 a month; the month holds no payslip yet and
// his numeric sheet no recorded deduction; he declares 39,000.00 of income for the year.
//
// The fund: holiday and Christmas gratuity 18.50 % of the fund base, 14.20 % of it set aside at
// the fund; contribution 1.875 % the company's and 0.375 % the worker's, the worker's exempt from
// income tax, both bearing the 15 % surcharge in the INPS base.
//
// March 2024 worked by hand:
//   Fund base 2,150.00; gratuity 2,150.00 x 18.50 % = 397.75 (paid virtually: it is gross pay,
//   and the provision 2,150.00 x 14.20 % = 305.30 goes to the fund out of the net); company
//   contribution 2,150.00 x 1.875 % = 40.31, the worker's 2,150.00 x 0.375 % = 8.06.
//   Gross 2,150.00 + 397.75 = 2,547.75. INPS base 2,547.75 + the surcharge 15 % of 40.31 (6.05)
//   and of 8.06 (1.21) = 2,555.01, 2,555 in whole euro; the worker's 9.19 % less the 6 points of
//   2024 for a base up to 2,692: 3.19 % = 81.50.
//   Taxable income 2,547.75 - 81.50 - 8.06 = 2,458.19; gross tax on the brackets divided by 12:
//   2,333.33 at 23 % = 536.67, 124.86 at 35 % = 43.70; 580.37. Work deduction on 39,000.00:
//   1,910 x (50,000 - 39,000) / 22,000 = 955.00 a year, 955.00 x 31 / 365 = 81.11 for March.
//   Net tax 580.37 - 81.11 = 499.26; net pay 2,547.75 - 81.50 - 499.26 - 8.06 - 305.30 = 1,653.63.
class BustaOperaioEdile : public ::testing::Test {
  protected:
    static constexpr int TABELLA_FONDO = 31;

    void SetUp() override {
        ASSERT_EQ(strumenti::creaInstallazioneEsempio(radice_.cartella() + "/campione"), 0);
        // A building worker on fund table 31 declaring 39,000.00, the rest of March 2024 as for a
        // new payslip.
        ASSERT_NO_FATAL_FAILURE(app::prova::operaioEdile(TABELLA_FONDO, "39000.00"));
    }
    kal::testing::RadiceTemporanea radice_;
};

// The new payslip of a building worker: the host confirms the fund data it is shown, the
// payslip runs to its net and is saved with the fund's figures.
TEST_F(BustaOperaioEdile, NuovaBustaDiMarzoFinoAlNetto) {
    const Esecuzione e = app::prova::calcolaESalva(3, "IMM");
    ASSERT_EQ(e.esito, 0) << e.testo;
    EXPECT_NE(
        e.testo.find("Richiesta del motore: azione 5, la finestra dei dati della Cassa Edile: "
                     "confermati i dati proposti\n"),
        std::string::npos);
    namespace bu = pds::buste;
    const std::string b = app::prova::bustaMemorizzata(1, 3);
    ASSERT_FALSE(b.empty()) << e.testo;
    EXPECT_EQ(pds::intero(b.data(), bu::BU_CODICE_CASSA_EDILE), TABELLA_FONDO);
    struct Atteso {
        const pds::Campo& campo;
        const char* importo;
    };
    for (const Atteso& a :
         {Atteso{bu::BU_IMPONIBILE_CASSA_EDILE, "2150.00"},
          Atteso{bu::BU_GRATIFICA_FERIE_CE, "397.75"}, Atteso{bu::BU_ACCANTONAMENTI_CE, "305.30"},
          Atteso{bu::BU_RITENUTE_CE_AZIENDA, "40.31"},
          Atteso{bu::BU_RITENUTE_CE_DIPENDENTE, "8.06"},
          Atteso{bu::BU_RITENUTE_CE_ESENTI_IRPEF, "8.06"}, Atteso{bu::BU_MAGGIORAZIONE_CE, "7.26"},
          Atteso{bu::BU_TOTALE_LORDO, "2547.75"}, Atteso{bu::BU_IMPONIBILE_CONTRIBUTI, "2555.00"},
          Atteso{bu::BU_RITENUTE_INPS, "81.50"}, Atteso{bu::BU_IMPONIBILE_IRPEF, "2458.19"},
          Atteso{bu::BU_IMPOSTA_LORDA, "580.37"},
          Atteso{bu::BU_DETRAZIONE_LAVORO_SPETTANTE, "955.00"},
          Atteso{bu::BU_DETRAZIONE_LAVORO_DIPENDENTE, "81.11"},
          Atteso{bu::BU_IMPOSTA_DOVUTA, "499.26"}, Atteso{bu::BU_NETTO_EURO, "1653.63"}}) {
        SCOPED_TRACE(std::string(a.campo.nome));
        EXPECT_EQ(pds::dec(b.data(), a.campo).testo(2), a.importo);
    }
}

}  // namespace
