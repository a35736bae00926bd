/*
 * Builds the archives that driver tests read and starts a run over them. The two archives shared
 * by all companies are built on first need, while a company's own archives come from the layout
 * catalogue. The fixture part writes the selection file and registers the label, then passes path
 * and handle to the driver. The data root and its folders have to exist first, and preparaCorsa
 * must come before calcolaMese, which uses what it stored.
 */
#include "filing_engine/driver/tests/test_driver_archivi.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>

#include "filing_engine/archives/tests/test_archivi_supporto.hpp"
#include "platform/base/file.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/isam/isam.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"

namespace kal::filing::prova {

namespace {

// For archives whose length and keys are given by hand instead of by the catalogue. A failed
// ASSERT leaves only this function; the caller carries on.
void costruisci(const std::string& percorso, int lunghezza,
                const std::vector<isam::DescrizioneChiave>& chiavi) {
    ASSERT_EQ(isam::ais_build(percorso.c_str(), lunghezza, 0, chiavi.data(),
                              static_cast<int>(chiavi.size()), 0),
              0)
        << percorso;
}

// Archive paths carry no extension, so the check looks for the data file, which ends in ".dat".
bool esiste(const std::string& percorso) {
    return base::Exists((percorso + ".dat").c_str()) == 1;
}

}  // namespace

// The folder is the code on four digits: company 1 and layout "mtele" give /usr/lav/0001/mtele.
void creaArchiviAzienda(int azienda) {
    for (const pds::Tracciato* t : pds::tracciati())
        if (t->area == "lav")
            testing::creaArchivio(t->nome, fmt::format("/usr/lav/{:04d}/{}", azienda, t->nome));
}

void aggiungiAzienda(int azienda, std::string_view nome1, std::string_view nome2) {
    // Building only when missing lets a second company join without losing the first one's record.
    if (!esiste("/usr/lav/base/lavditte"))
        testing::creaArchivio("lavditte", "/usr/lav/base/lavditte");
    testing::aggiungiRecord("/usr/lav/base/lavditte", testing::CostruttoreRecord("lavditte")
                                                          .testo("LD_TIPO", "A")
                                                          .intero("LD_DITTA", azienda)
                                                          .testo("LD_RAGIONE_SOCIALE", nome1)
                                                          .testo("LD_RAGIONE_SOCIALE_2", nome2)
                                                          .dati());
    // The unified registry has no catalogued layout: 2,048 bytes keyed by 'A' and the code.
    constexpr int LUNGHEZZA_UNICA = 2048;
    if (!esiste("/usr/base/unica")) {
        isam::DescrizioneChiave chiave{};
        // The key is the letter followed by the company code, in this order.
        chiave.numeroParti = 2;
        chiave.parti[0] = pds::parteChiave(pds::unica::AUTR);
        chiave.parti[1] = pds::parteChiave(pds::unica::AUCODNO);
        costruisci("/usr/base/unica", LUNGHEZZA_UNICA, {chiave});
    }
    // Fields other than the two key parts stay blank.
    std::string unica(LUNGHEZZA_UNICA, ' ');
    pds::setTesto(unica.data(), pds::unica::AUTR, "A");
    pds::setIntero(unica.data(), pds::unica::AUCODNO, azienda);
    // A fixture that already gave the company its registry record has it replaced.
    const int fd = isam::isamoo("/usr/base/unica", 'u', 'm');
    ASSERT_GE(fd, 0);
    // Any refusal of the add leads to the rewrite; if that fails too, the test fails here.
    if (isam::isamwa(fd, unica.data()) != 0) {
        EXPECT_EQ(isam::isamrw(fd, unica.data()), 0);
    }
    isam::isamcl(fd);
}

void preparaAziendaDriver(int azienda, std::string_view nome1, std::string_view nome2) {
    aggiungiAzienda(azienda, nome1, nome2);
    testing::creaArchivio("atele", "/usr/lav/base/atele");
    testing::creaArchivio("lavinps", "/usr/lav/base/lavinps");
    testing::creaArchivio("ced", "/usr/lav/base/ced");
    testing::aggiungiRecord("/usr/lav/base/ced", testing::CostruttoreRecord("ced")
                                                     .testo("CED_TIPO", "ced ")
                                                     .intero("CED_TIPO_MITTENTE", 1)
                                                     .dati());
    creaArchiviAzienda(azienda);
    creaDaModello("tele_f1");
}

void FixtureCorsaMensile::preparaCorsa() {
    selezione_ = radice_.home() + "/ditte.sel";
    std::ofstream(selezione_) << "1\n";
    // Registered as the base type; the handle points into this fixture, so TearDown releases it
    // while the label still exists.
    finestra_ = core::registraHandle<EtichettaProgresso>(&etichetta_);
}

void FixtureCorsaMensile::TearDown() {
    core::rilasciaHandle(finestra_);
}

RisultatoConMessaggi FixtureCorsaMensile::calcolaMese(std::string& parametri, int maschera) {
    // The local counter is lost on return, so callers read the count from the upper half of the
    // result. The company count of 1 matches the single line of the selection file.
    int32_t contatore = 0;
    return fnCalcoloMensilizzazione(parametri.data(), 1, selezione_.c_str(), 0, "", finestra_,
                                    &contatore, &testing::RegistroReport::callback, maschera);
}

}  // namespace kal::filing::prova
