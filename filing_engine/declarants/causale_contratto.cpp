#include "filing_engine/declarants/causale_contratto.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int TIPO_ACCORDO = '3';
constexpr int CODICE_TABELLA_CAUSALI = 32;

struct PosizioneCausale {
    const char* personalizzazione;
    int posizione;
    int posizionePartTime;
};

constexpr PosizioneCausale POSIZIONI[] = {
    {"INMLRP", 781, 781}, {"INRCRP", 783, 783}, {"INAOMT", 785, 785}, {"INFAMT", 787, 787},
    {"INMLSP", 789, 789}, {"INRCSP", 791, 791}, {"INTREM", 793, 793}, {"ITMLDT", 795, 805},
    {"ITMTDT", 797, 803}, {"HHLMAL", 799, 799}, {"GGLMAL", 799, 799}, {"MALDEH", 801, 801},
    {"MALDEG", 801, 801},
};

bool vuoto(const char* campo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (campo[i] != ' ' && campo[i] != '\0') return false;
    return true;
}

}  // namespace

int fnPosizioneCausaleContratto(const char* personalizzazione, int partTime) {
    for (const PosizioneCausale& p : POSIZIONI)
        if (std::memcmp(personalizzazione, p.personalizzazione, 6) == 0)
            return partTime != 0 ? p.posizionePartTime : p.posizione;
    return 0;
}

int fnLeggiCausaleContratto(const char* personalizzazione, int* codiceVoce, char* definizione,
                            const char* dipendente, int partTime) {
    *codiceVoce = 0;
    // The agreement code is the master's INPS indemnity table, copied into the key as stored.
    const pds::Campo& tabella = pds::dip::DIP_TABELLA_INDENNITA;
    if (vuoto(pds::posto(dipendente, tabella), tabella.lunghezza)) return 0;
    std::vector<char> accordo(LUNGHEZZA_RECORD, ' ');
    accordo[0] = TIPO_ACCORDO;
    std::memcpy(accordo.data() + 1, pds::posto(dipendente, tabella), tabella.lunghezza);
    accordo[3] = 'I';
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, TIPO_ACCORDO, "/usr/pag/base/tabco",
                                            accordo.data(), 1) != 1)
        return 0;
    const int posizione = fnPosizioneCausaleContratto(personalizzazione, partTime);
    if (posizione == 0) return 0;
    *codiceVoce = core::caricaInt16(accordo.data() + posizione);
    if (*codiceVoce < 1) return 0;
    std::vector<char> causa(LUNGHEZZA_RECORD, ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(*codiceVoce, 0, CODICE_TABELLA_CAUSALI,
                                            "/usr/pag/base/causa", causa.data(), 1) != 1)
        return 0;
    std::memcpy(definizione, causa.data(), LUNGHEZZA_RECORD);
    return 1;
}

}  // namespace kal::filing
