#include "platform/labor/congedo_paternita.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::labor::svc5 {

namespace {

// The first month of the reformed leave: August 2022 (in force from 13 August).
constexpr int ANNO_INIZIO = 2022;
constexpr int MESE_INIZIO = 8;
// The month at 80 % came with the budget law for 2023, from 1 January.
constexpr int ANNO_INIZIO_80 = 2023;
constexpr int MESE_INIZIO_80 = 1;

struct CodiceClasse {
    std::string_view codice;
    ClasseCongedo classe;
};

constexpr CodiceClasse CODICI[] = {
    {"L327", ClasseCongedo::Paternita}, {"L062", ClasseCongedo::Conore_L062},
    {"L322", ClasseCongedo::Anni_6_12}, {"L324", ClasseCongedo::Anni_8_12},
    {"L328", ClasseCongedo::Perc80},
};

}  // namespace

int NuovoCongedoPaternita_fnAttivaCalcoloW32(int mese, int anno) {
    if (mese < 1 || mese > 12) return 0;
    return anno * 12 + mese >= ANNO_INIZIO * 12 + MESE_INIZIO ? 1 : 0;
}

int Giorni80RMG_fnAttivaCalcoloW32(int mese, int anno) {
    if (mese < 1 || mese > 12) return 0;
    return anno * 12 + mese >= ANNO_INIZIO_80 * 12 + MESE_INIZIO_80 ? 1 : 0;
}

namespace {

bool leggiDefinizione(int codice, std::vector<char>& definizione) {
    if (codice <= 0) return false;
    namespace ca = pds::causa;
    isam::ArchivioAperto tabella("/usr/pag/base/causa", 'r', 'm');
    if (!tabella) return false;
    definizione.assign(static_cast<std::size_t>(tabella.lunghezzaRecord()), 0);
    pds::setLettera(definizione, ca::CA_TIPO, ' ');
    pds::setIntero(definizione.data(), ca::CA_CODICE, codice);
    return tabella.leggiEsatto(definizione) == 0;
}

}  // namespace

int NuovoCongedoPaternita_fnCodiceFiscaleDaCausaleConoreW32(int codice,
                                                            const char* nuovoConguaglio,
                                                            const char* sbuste,
                                                            char* codiceFiscale) {
    namespace ab = pds::abuste;
    namespace sb = pds::sbuste;
    constexpr int LUNGHEZZA = ab::AB_PRIMO_ASSISTITO.lunghezza;
    static_assert(sb::SB_ASSISTITO.lunghezza == LUNGHEZZA);
    if (codiceFiscale == nullptr) return 0;
    std::fill(codiceFiscale, codiceFiscale + LUNGHEZZA, ' ');
    std::vector<char> definizione;
    if (!leggiDefinizione(codice, definizione)) return 0;
    const std::string_view p = pds::testo(definizione.data(), pds::causa::CA_CLASSE);
    if (p.size() < 6 || p.substr(0, 5) != "CONOR") return 0;
    const char* origine = nullptr;
    if (p[5] == 'E') {
        if (nuovoConguaglio != nullptr)
            origine = pds::posto(nuovoConguaglio, ab::AB_PRIMO_ASSISTITO);
    } else if (p[5] >= '2' && p[5] <= '5') {
        if (sbuste != nullptr) origine = pds::posto(sbuste, sb::SB_ASSISTITO, p[5] - '2');
    }
    if (origine == nullptr) return 0;
    std::copy(origine, origine + LUNGHEZZA, codiceFiscale);
    for (int i = 0; i < LUNGHEZZA; ++i)
        if (codiceFiscale[i] != ' ' && codiceFiscale[i] != '\0') return 1;
    std::fill(codiceFiscale, codiceFiscale + LUNGHEZZA, ' ');
    return 0;
}

ClasseCongedo fnClasseCongedoCausale(int codice) {
    std::vector<char> definizione;
    if (!leggiDefinizione(codice, definizione)) return ClasseCongedo::Nessuna;
    return fnClasseCongedoDefinizione(definizione.data());
}

ClasseCongedo fnClasseCongedoDefinizione(const char* definizione) {
    namespace ca = pds::causa;
    if (definizione == nullptr || !pds::inizia(definizione, ca::CA_CLASSE, "CONOR"))
        return ClasseCongedo::Nessuna;
    const std::string_view dm10 = pds::testo(definizione, ca::CA_CODICE_DM10);
    for (const CodiceClasse& c : CODICI)
        if (dm10 == c.codice) return c.classe;
    return ClasseCongedo::Nessuna;
}

int NuovoCongedoPaternita_fnIsCausalePaternitaW32(int codice) {
    return fnClasseCongedoCausale(codice) == ClasseCongedo::Paternita ? 1 : 0;
}

int NuovoCongedoPaternita_fnIsCausale_CONORE_L062_W32(int codice) {
    return fnClasseCongedoCausale(codice) == ClasseCongedo::Conore_L062 ? 1 : 0;
}

int NuovoCongedoPaternita_fnIsCausale_6_12_AnniW32(int codice) {
    return fnClasseCongedoCausale(codice) == ClasseCongedo::Anni_6_12 ? 1 : 0;
}

int NuovoCongedoPaternita_fnIsCausale_8_12_AnniW32(int codice) {
    return fnClasseCongedoCausale(codice) == ClasseCongedo::Anni_8_12 ? 1 : 0;
}

int NuovoCongedoPaternita_fnIsCausalePerc80W32(int codice) {
    return fnClasseCongedoCausale(codice) == ClasseCongedo::Perc80 ? 1 : 0;
}

}  // namespace kal::labor::svc5
