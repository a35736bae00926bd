#include "filing_engine/employees/sezioni_l_2011.hpp"

#include <fmt/format.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/progressivi.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace cb = pds::cbuste;
namespace ca = pds::causa;
using core::Dec;

constexpr int NUMERO_VOCI = 40;
constexpr int LAYOUT_CAUSA = 32;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_TELE_S = 512;
constexpr int LAYOUT_TELE_S = 7;
constexpr int LUNGHEZZA_DEC = 7;
// Worker key of the declaration records: kind letters, month to third progressive.
constexpr int CH_MESE = 2, CH_PROGRESSIVO_3 = 36;
// The 'L' record.
constexpr int SL_MESE = 145, SL_IMPORTO_A = 147, SL_IMPORTO_T = 154;
constexpr int ANNO_SEZIONI_L = 2011, MESE_SEZIONI_L = 11, ULTIMO_MESE_SEZIONI_L = 10;

Dec decimale(const char* campo) {
    return Dec::carica(campo, LUNGHEZZA_DEC);
}

struct SommeMese {
    int azienda;
    char sommaA[LUNGHEZZA_DEC];
    char sommaT[LUNGHEZZA_DEC];
};

// Adds the liable items of each payslip of the walk.
int visitaBusta(char* busta, void* dati) {
    auto* s = static_cast<SommeMese*>(dati);
    std::vector<char> causali(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleWithPathNameW32(
            busta, causali.data(), labor::files::MODO_LEGGI, s->azienda, 0) == 0)
        sbSommaCausaliAssoggettateAT(causali.data(), s->sommaA, s->sommaT);
    return 1;
}

}  // namespace

void sbSommaCausaliAssoggettateAT(const char* causali, char* sommaA, char* sommaT) {
    Dec a = decimale(sommaA), t = decimale(sommaT);
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = isam::ldint(causali + cb::CB_CODICE.offsetDi(i));
        if (codice <= 0) continue;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, LAYOUT_CAUSA, "/usr/pag/base/causa",
                                                definizione.data(), 0) < 1)
            continue;
        if (*pds::posto(definizione.data(), ca::CA_ASSOGGETTAMENTO) == '0') continue;
        const Dec importo = decimale(causali + cb::CB_IMPORTO.offsetDi(i)).arrotondato(2);
        const char genere = *pds::posto(definizione.data(), ca::CA_GENERE_ASSOGGETTAMENTO);
        if (genere == 'A')
            a += importo;
        else if (genere == 'T')
            t += importo;
    }
    a.salva(sommaA, LUNGHEZZA_DEC);
    t.salva(sommaT, LUNGHEZZA_DEC);
}

int fnScriviRecordTeleS_L(const char* parametri, const char* recordChiave, int mese,
                          const char* importoA, const char* importoT) {
    std::vector<char> record(LUNGHEZZA_RECORD, '\0');
    char* r = record.data();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, LUNGHEZZA_TELE_S, LAYOUT_TELE_S) != 0)
        return 1;
    r[0] = 'L';
    r[1] = recordChiave[1];
    std::memcpy(r + CH_MESE, recordChiave + CH_MESE, CH_PROGRESSIVO_3 - CH_MESE);
    const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), "tele_s");
    const int progressivo = fnProssimoProgressivoTele(r, percorso.c_str());
    if (progressivo < 0) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(), percorso);
        return 1;
    }
    isam::stint(progressivo, r + CH_PROGRESSIVO_3);
    isam::stint(mese, r + SL_MESE);
    std::memcpy(r + SL_IMPORTO_A, importoA, LUNGHEZZA_DEC);
    std::memcpy(r + SL_IMPORTO_T, importoT, LUNGHEZZA_DEC);
    isam::ArchivioAperto archivio(percorso, 'u', 'a');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return 1;
    }
    return fnScriviRecord(archivio.handle(), r, percorso.c_str());
}

int fnSezioniL2011(const char* parametri, const char* recordChiave, const char* dipendente) {
    if (annoParametri(parametri) != ANNO_SEZIONI_L || meseParametri(parametri) != MESE_SEZIONI_L)
        return 0;
    const int azienda = aziendaParametri(parametri);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", azienda);
    const int numero = isam::ldint(dipendente + pds::dip::DIP_NUMERO.offset);
    int scritti = 0;
    for (int mese = 1; mese <= ULTIMO_MESE_SEZIONI_L; ++mese) {
        SommeMese somme{azienda, {}, {}};
        Dec().salva(somme.sommaA, LUNGHEZZA_DEC);
        Dec().salva(somme.sommaT, LUNGHEZZA_DEC);
        if (labor::files::fnLAVFunzioneStandardLetturaBusteExW32(percorso.c_str(), ANNO_SEZIONI_L,
                                                                 mese, numero, "AB", 0, mese, ' ',
                                                                 0, 0, visitaBusta, &somme) < 0) {
            mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(),
                                 "buste");
            return -1;
        }
        if (decimale(somme.sommaA).zero() && decimale(somme.sommaT).zero()) continue;
        if (fnScriviRecordTeleS_L(parametri, recordChiave, mese, somme.sommaA, somme.sommaT) != 0)
            return -1;
        scritti = 1;
    }
    return scritti;
}

}  // namespace kal::filing
