#pragma once
// Fixture support for the tests of the worker's master data, positions, relationship codes and
// payslip look-ups: payroll archives built from their layouts, payslips, positions and the run's
// parameter record.

#include <gtest/gtest.h>

#include <string>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "testing/archivi_prova.hpp"
#include "testing/costruttore_record.hpp"
#include "testing/date_prova.hpp"
#include "testing/prompt_scriptato.hpp"
#include "testing/radice_temporanea.hpp"

namespace kal::filing::prova_anagrafica {

constexpr int AZIENDA = 1;

inline std::string parametri(int anno, int mese, const std::string& filtro = "") {
    std::string p(LUNGHEZZA_PARAMETRI, ' ');
    *pds::posto(p.data(), pds::parametri::PAR_SEZIONE) = 'D';
    pds::setIntero(p.data(), pds::parametri::PAR_ANNO, static_cast<int16_t>(anno));
    pds::setIntero(p.data(), pds::parametri::PAR_MESE, static_cast<int16_t>(mese));
    pds::setIntero(p.data(), pds::parametri::PAR_AZIENDA, AZIENDA);
    pds::setIntero(p.data(), pds::parametri::PAR_ULTIMO_MESE, static_cast<int16_t>(mese));
    if (!filtro.empty())
        std::memcpy(pds::posto(p.data(), pds::parametri::PAR_FILTRO_POSIZIONE), filtro.data(),
                    filtro.size());
    return p;
}

using testing::giorno;

// The company's registry record ("/usr/base/unica"), without place names: the workers' place of
// work then comes from their own municipality codes.
inline void registroAzienda(int azienda = AZIENDA) {
    kal::testing::creaArchivio(pds::unica::tracciato, "/usr/base/unica");
    std::string u(static_cast<std::size_t>(pds::unica::tracciato.lunghezza), ' ');
    pds::setTesto(u.data(), pds::unica::AUTR, "A");
    pds::setIntero(u.data(), pds::unica::AUCODNO, static_cast<int16_t>(azienda));
    kal::testing::aggiungiRecord("/usr/base/unica", u);
}

// A temporary data root with the company's payroll folder as the current company folder.
class FixturePaghe : public ::testing::Test {
  protected:
    testing::RadiceTemporanea radice{false};

    void SetUp() override {
        radice.cartellaDati("/usr/pag/0001");
        radice.cartellaDati("/usr/pag/base");
        radice.cartellaDati("/usr/lav/base");
        radice.cartellaDati("/usr/base");
        registroAzienda();
        ASSERT_EQ(fnCambiaCartellaAzienda(AZIENDA, "pag"), 0);
    }

    // A payslip of the company: key, position number of its kind, hiring date.
    static testing::CostruttoreRecord busta(int anno, int dipendente, int mese, char genere,
                                            int numero = 0, int posizione = 1) {
        testing::CostruttoreRecord b("buste");
        b.testo("BU_TIPO", "B")
            .intero("BU_ANNO", anno)
            .intero("BU_DIPENDENTE", dipendente)
            .intero("BU_MESE", mese)
            .testo("BU_GENERE", std::string(1, genere))
            .intero("BU_NUMERO", numero);
        if (genere == 'A' || genere == 'B')
            b.intero("BU_POSIZIONE_INPS", posizione);
        else
            b.intero("BU_NUMERO_POSIZIONE", posizione);
        return b;
    }

    // A position of the company in "/usr/pag/base/inps" (or the archive given).
    static std::string posizione(int numero, const std::string& codice, bool accentrata = false) {
        return testing::CostruttoreRecord("inps")
            .testo("IN_TIPO", "A")
            .intero("IN_DITTA", AZIENDA)
            .intero("IN_NUMERO", numero)
            .testo("IN_CODICE", codice)
            .testo("IN_ACCENTRAMENTO", accentrata ? "S" : " ")
            .dati();
    }
};

}  // namespace kal::filing::prova_anagrafica
