/*
 * Answers questions about a CIG event type from one constant table: the payslip classes that carry
 * it, its declaration code and its advance total. The public functions find the row through
 * famiglia and give 0 or Nessuno when there is none. Whether an event is paid directly is decided
 * separately, from the event record and the declaration period, and the caller passes that answer
 * to fnCodiceEventoCig.
 */
#include "filing_engine/cig/eventi_cig_busta.hpp"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "filing_engine/archives/periodo.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/evcig.hpp"

namespace kal::filing {

namespace {

namespace ec = pds::evcig;
constexpr std::size_t LUNGHEZZA_CLASSE = 6;

struct FamigliaCig {
    std::initializer_list<int> tipi;
    std::initializer_list<const char*> classiBusta;
    const char* classeDiretta;  // null: no direct payment
    const char* anticipato;
    const char* diretto;
    AnticipoCig anticipo;
};

// The first row holding a type wins, so a type belongs in a single row. Types 1 and 3 share the
// payslip classes but differ in the direct one, CIGOR1 against CIGOS1; type 9 gives CGO when
// advanced and AOR when direct.
const FamigliaCig famiglie[] = {
    {{1}, {"CIGOR", "CIGOS"}, "CIGOR1", "CGO", "COR", AnticipoCig::Ordinario},
    {{3}, {"CIGOR", "CIGOS"}, "CIGOS1", "CGO", "COR", AnticipoCig::Ordinario},
    {{9}, {"CIGOR", "CIGOS"}, "CIGOR1", "CGO", "AOR", AnticipoCig::Ordinario},
    {{10}, {"CIGFI"}, "CIGOR1", "CGO", "AOR", AnticipoCig::Ordinario},
    {{13}, {"CIGOR", "CIGOS"}, "CIGOR1", "CGO", "ASR", AnticipoCig::Ordinario},
    {{14}, {"CIGFI"}, "CIGOR1", "CGO", "ASR", AnticipoCig::Ordinario},
    {{6}, {"CIGFI"}, "CIGFIG", "CGO", "COR", AnticipoCig::Ordinario},
    {{2}, {"CIGSS", "CIGST"}, "CIGST1", "CGS", "CSR", AnticipoCig::Straordinario},
    {{4}, {"CIGSS", "CIGST"}, "CIGSS1", "CGS", "CSR", AnticipoCig::Straordinario},
    {{7}, {"CGSFI"}, "CGSFIG", "CGS", "CSR", AnticipoCig::Straordinario},
    {{5}, {"CIGDE"}, "CIGDE1", "CGD", "CDR", AnticipoCig::Nessuno},
    {{8}, {"CGDFI"}, "CGDFIG", "CGD", "CDR", AnticipoCig::Nessuno},
    {{15, 16, 17, 18}, {"CIGOR"}, nullptr, "CGO", "COR", AnticipoCig::Ordinario},
};

const FamigliaCig* famiglia(int tipo) {
    for (const auto& f : famiglie)
        for (int t : f.tipi)
            if (t == tipo) return &f;
    return nullptr;
}

// The class with its trailing blanks removed, as the table spells it.
std::string_view senzaSpazi(std::string_view classe) {
    // Cuts to six characters before trimming, so a longer view into a record does not bring in the
    // next field. "CIGOR " becomes "CIGOR", which differs from "CIGOR1".
    classe = classe.substr(0, std::min(classe.size(), LUNGHEZZA_CLASSE));
    while (!classe.empty() && (classe.back() == ' ' || classe.back() == '\0'))
        classe.remove_suffix(1);
    return classe;
}

}  // namespace

int fnClasseCigVociBusta(int tipo, std::string_view classe) {
    const FamigliaCig* f = famiglia(tipo);
    if (f == nullptr) return 0;
    const std::string_view c = senzaSpazi(classe);
    for (const char* k : f->classiBusta)
        if (c == k) return 1;
    return 0;
}

int fnClasseCigPagamentoDiretto(int tipo, std::string_view classe) {
    const FamigliaCig* f = famiglia(tipo);
    // The null test must come before the comparison below, which would read through the pointer.
    if (f == nullptr || f->classeDiretta == nullptr) return 0;
    return senzaSpazi(classe) == f->classeDiretta ? 1 : 0;
}

int fnCodiceEventoCig(int tipo, bool diretto, char* codice) {
    const FamigliaCig* f = famiglia(tipo);
    if (f == nullptr) return 0;
    // Copies three characters without a terminator, so the code can go straight into a record
    // field.
    std::memcpy(codice, diretto ? f->diretto : f->anticipato, LUNGHEZZA_CODICE_EVENTO_CIG);
    return 1;
}

AnticipoCig fnAnticipoCigTipo(int tipo) {
    const FamigliaCig* f = famiglia(tipo);
    return f == nullptr ? AnticipoCig::Nessuno : f->anticipo;
}

int fnIsEventoCigDiretto(const char* parametri, const char* evento) {
    if (*pds::posto(evento, ec::EC_PAGAMENTO_DIRETTO) != 'S') return 0;
    const std::string_view riferimento(pds::posto(evento, ec::EC_DESCRIZIONE),
                                       ec::EC_DESCRIZIONE.lunghezza);
    // The explicit length 2 keeps the null character in the set; without it the literal would end
    // at the blank. A reference of blanks and nulls counts as absent.
    if (riferimento.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos)
        return 1;
    // Reached with a reference present: flag 'S' and 'X' give 1 from March 2017 on, but 0 for a
    // February 2017 period.
    return fnIsPeriodoDaMarzo2017(parametri) != 0 &&
                   *pds::posto(evento, ec::EC_SISTEMA_MARZO_2017) == 'X'
               ? 1
               : 0;
}

}  // namespace kal::filing
