#include "filing_engine/driver/righe_stampa_arretrati.hpp"

#include <cstring>

#include "platform/base/testi.hpp"
#include "platform/env/ambiente.hpp"

namespace kal::filing {

namespace {

constexpr int AZ_NOME = 19;
constexpr int AZ_NOME_2 = 59;
constexpr int LUNGHEZZA_AZ_NOME = 40;
constexpr int LUNGHEZZA_AZ_NOME_2 = 25;

constexpr const char* MESI[] = {"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                "Settembre", "Ottobre",  "Novembre", "Dicembre"};

}  // namespace

std::string percorsoArchivioHome(const char* nome) {
    return env::KalGetEnv32("HOME") + "/" + nome;
}

void sbNomeAziendaRigaStampa(const char* recordAzienda, char* nome) {
    base::FieldCat(recordAzienda + AZ_NOME, LUNGHEZZA_AZ_NOME, recordAzienda + AZ_NOME_2,
                   LUNGHEZZA_AZ_NOME_2, nome, LUNGHEZZA_NOME_AZIENDA_RIGA);
}

void sbNomeMeseRigaStampa(int mese, char* campo) {
    std::memset(campo, ' ', LUNGHEZZA_NOME_MESE_RIGA - 1);
    campo[LUNGHEZZA_NOME_MESE_RIGA - 1] = '\0';
    if (mese < 1 || mese > 12) return;
    const char* nome = MESI[mese - 1];
    std::memcpy(campo, nome, std::strlen(nome));
}

}  // namespace kal::filing
