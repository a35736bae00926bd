// The front computes the sample installation's March 2024 payslip of its full-time clerk as far
// as the engine's steps go, says where it stops, and registers nothing.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "apps/busta_mese/busta_mese.hpp"
#include "platform/descriptors/modelli.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"
#include "tools/dati_esempio/tabelle_paghe_2024.hpp"
#include "tools/generatore/azienda.hpp"

namespace {

using namespace kal;

std::string leggiTutto(std::FILE* f) {
    std::rewind(f);
    std::string testo;
    char blocco[4096];
    while (const std::size_t n = std::fread(blocco, 1, sizeof blocco, f))
        testo.append(blocco, n);
    return testo;
}

// The payslip archive's records, one after the other.
std::string immagineBuste() {
    isam::ArchivioAperto buste("/usr/pag/0001/buste", 'r', 'm');
    if (!buste) return "";
    std::string immagine, r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    for (int rc = buste.leggiPrimo(r); rc == 0; rc = buste.leggiSuccessivo(r))
        immagine += r;
    return immagine;
}

TEST(BustaMese, BustaDiMarzoDellImpiegatoATempoPieno) {
    kal::testing::RadiceTemporanea radice;
    ASSERT_EQ(pds::generaModelli(env::radiceDati()), 0);
    const generatore::Azienda azienda = generatore::aziendaEsempio();
    ASSERT_EQ(generatore::creaAzienda(azienda), 0);
    ASSERT_EQ(strumenti::scriviTabellePaghe2024(), 0);
    const std::string bustePrima = immagineBuste();
    ASSERT_FALSE(bustePrima.empty());

    std::FILE* uscita = std::tmpfile();
    ASSERT_NE(uscita, nullptr);
    int esito = 0;
    {
        kal::testing::PromptScriptato prompt;
        prompt.tolleraDiagnostiche();
        // The sample keeps no work calendar of 2024: the set-up says so and goes on.
        prompt.atteso(base::GenereMessaggio::Errore, "Cod.Calendario <0> Anno <2024>");
        // The insertion checks refuse the payslip: the front's new payslip has no pay date yet,
        // so the hiring date comes after it.
        prompt.atteso(base::GenereMessaggio::Avviso,
                      "Il dipendente risulta assunto in data posteriore a quella di retribuzione.");
        esito = app::calcolaBustaMese({1, 1, 2024, 3}, uscita);
        EXPECT_TRUE(prompt.esaurito());
    }
    const std::string testo = leggiTutto(uscita);
    std::fclose(uscita);

    EXPECT_EQ(esito, 1);
    EXPECT_NE(testo.find("Busta 03/2024 della ditta 0001, dipendente 1\n"), std::string::npos);
    EXPECT_NE(testo.find("Esito: 1 (busta non calcolata, nulla registrato)"), std::string::npos);
    EXPECT_NE(testo.find("Righe della busta:\n  nessuna"), std::string::npos);
    // Nothing of the payslip reaches the archive.
    EXPECT_EQ(immagineBuste(), bustePrima);
}

}  // namespace
