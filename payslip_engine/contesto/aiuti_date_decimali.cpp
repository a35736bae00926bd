#include "payslip_engine/contesto/aiuti_date_decimali.hpp"

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/base/aritmetica.hpp"
#include "platform/base/campi.hpp"
#include "platform/base/date.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/campi.hpp"

namespace kal::payslip {

namespace {

isam::dec_t carica(const char* campo) {
    isam::dec_t d{};
    isam::lddecimal(campo, 7, &d);
    return d;
}

isam::dec_t daIntero(int n) {
    isam::dec_t d{};
    isam::deccvint(n, &d);
    return d;
}

void salva(const isam::dec_t& d, char* campo) {
    isam::stdecimal(&d, campo, 7);
}

// Division at the working precision; a zero divisor gives 0 with a diagnostic.
isam::dec_t dividi(const isam::dec_t& a, const isam::dec_t& b) {
    isam::dec_t q{};
    if (isam::decdiv(&a, &b, &q) != 0) {
        base::segnalaDiagnostica("divisione per zero: risultato 0");
        q.valore = 0;
    }
    return q;
}

isam::dec_t moltiplica(const isam::dec_t& a, const isam::dec_t& b) {
    isam::dec_t p{};
    isam::decmul(&a, &b, &p);
    return p;
}

}  // namespace

void sbDividiDecimalePerIntero(const char* decimale, int intero, char* risultato) {
    salva(dividi(carica(decimale), daIntero(intero)), risultato);
}

int fnMoltiplicaDecimalePerIntero(int intero, const char* decimale, char* risultato) {
    salva(moltiplica(carica(decimale), daIntero(intero)), risultato);
    return 0;
}

int fnDividiDecimalePerIntero(int intero, const char* decimale, char* risultato) {
    sbDividiDecimalePerIntero(decimale, intero, risultato);
    return 0;
}

int fnRapportoPerDecimale(const char* a, const char* b, const char* c, char* risultato) {
    salva(moltiplica(dividi(carica(a), carica(b)), carica(c)), risultato);
    return 0;
}

int fnRapportoPerIntero(const char* a, const char* b, int n, char* risultato) {
    salva(moltiplica(dividi(carica(a), carica(b)), daIntero(n)), risultato);
    return 0;
}

void sbSommaInteroADecimale(const char* decimale, int intero, char* risultato) {
    char campo[7];
    salva(daIntero(intero), campo);
    base::piu_dec(decimale, campo, risultato);
}

void sbTroncaDecimali(char* decimale, const char* fattore, int decimali) {
    base::mul_buf(decimale, base::DecConst(fattore, 7), decimale);
    char testo[64];
    base::cfload(testo, decimale, 0, 7, base::TIPO_DECIMALE, 12, decimali);
    char intero[7];
    salva(daIntero(std::atoi(testo)), intero);
    base::div_buf(intero, base::DecConst(fattore, 7), decimale);
}

double fnDecimaleInDouble(const char* decimale, int larghezza, int decimali) {
    char testo[64];
    if (larghezza < 1 || larghezza > 48) larghezza = 0;
    base::cfload(testo, decimale, 0, 7, base::TIPO_DECIMALE, larghezza, decimali);
    const char* p = testo;
    while (*p == ' ')
        ++p;
    double valore = 0;
    std::from_chars(p, testo + std::strlen(testo), valore);
    return valore;
}

int fnGiorniMese(int mese, int anno) {
    switch (mese) {
        case 2: {
            const bool bisestile = (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
            return bisestile ? 29 : 28;
        }
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return 31;
    }
}

int fnDataInAnnoMese(const char* data, int anno, int mese) {
    if (anno != 0 && base::getanno(data) != anno) return 0;
    if (mese != 0 && base::getmmgg(data, 0) != mese) return 0;
    return 1;
}

int fnConfrontaDataMeseAnno(const char* data, int anno, int mese, int giorno) {
    auto confronta = [](int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); };
    int esito = confronta(base::getanno(data), anno);
    if (esito != 0 || mese <= 0) return esito;
    esito = confronta(base::getmmgg(data, 0), mese);
    if (esito != 0 || giorno <= 0) return esito;
    return confronta(base::getmmgg(data, 1), giorno);
}

void sbMeseSuccessivo(int mese, int anno, int* meseDopo, int* annoDopo) {
    if (mese >= 12) {
        *meseDopo = 1;
        *annoDopo = anno + 1;
    } else {
        *meseDopo = mese + 1;
        *annoDopo = anno;
    }
}

int fnNumeroDecimaliTesto(const char* testo) {
    if (testo == nullptr || *testo == '\0') return -1;
    const char* virgola = std::strchr(testo, ',');
    if (virgola == nullptr) return -1;
    return static_cast<int>(std::strlen(virgola + 1));
}

int fnIsBustaSecondaria(const char* busta) {
    return *pds::posto(busta, pds::buste::BU_GENERE) == 'B' &&
                   pds::intero(busta, pds::buste::BU_NUMERO) == 0
               ? 0
               : 1;
}

int fnIsBustaAggiuntivaTipoN(const char* busta) {
    return *pds::posto(busta, pds::buste::BU_GENERE) == 'A' &&
                   *pds::posto(busta, pds::buste::BU_SOTTOGENERE) == 'N'
               ? 1
               : 0;
}

}  // namespace kal::payslip
