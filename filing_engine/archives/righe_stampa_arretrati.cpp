#include "filing_engine/archives/righe_stampa_arretrati.hpp"

#include <cstring>

#include "platform/base/testi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/env/ambiente.hpp"

namespace kal::filing {

namespace {

constexpr const char* MESI[] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                "Settembre", "Ottobre",  "Novembre", "Dicembre"};

}  // namespace

std::string percorsoArchivioHome(const char* nome) {
    return env::KalGetEnv32("HOME") + "/" + nome;
}

void sbNomeAziendaRigaStampa(const char* recordAzienda, char* nome) {
    base::FieldCat(pds::posto(recordAzienda, pds::ditte::DT_RAGIONE_SOCIALE),
                   pds::ditte::DT_RAGIONE_SOCIALE.lunghezza,
                   pds::posto(recordAzienda, pds::ditte::DT_RAGIONE_SOCIALE_2),
                   pds::ditte::DT_RAGIONE_SOCIALE_2.lunghezza, nome, LUNGHEZZA_NOME_AZIENDA_RIGA);
}

void sbNomeMeseRigaStampa(int mese, char* campo) {
    std::memset(campo, ' ', LUNGHEZZA_NOME_MESE_RIGA - 1);
    campo[LUNGHEZZA_NOME_MESE_RIGA - 1] = '\0';
    if (mese < 1 || mese > 12) return;
    const char* nome = MESI[mese - 1];
    std::memcpy(campo, nome, std::strlen(nome));
}

}  // namespace kal::filing
