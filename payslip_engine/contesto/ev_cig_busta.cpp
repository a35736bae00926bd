#include "payslip_engine/contesto/ev_cig_busta.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/isam/isam.hpp"

namespace kal::payslip {

namespace {

namespace eb = ev_cig_busta;
namespace ebs = pds::evcigbs;
namespace ebe = pds::evcigbs_esteso;

struct CausaleCig {
    const char* codice;
    int tipo;
};
constexpr CausaleCig causaliCig[] = {
    {"CIGOR", 1}, {"CIGST", 2}, {"CIGOS", 3}, {"CIGSS", 4},  {"CIGDE", 5},
    {"CIGFI", 6}, {"CGSFI", 7}, {"CGDFI", 8}, {"ASSCI", 99},
};

struct Tipologia {
    int tipo;
    const char* descrizione;
    const char* nonAnticipata;  // kinds above 99
};
constexpr Tipologia tipologie[] = {
    {1, "Ordinaria", "Ordinaria non anticip."},
    {2, "Straordinaria", "Straord. non anticip."},
    {3, "Ordinaria (intemperie)", "Ord.(intemp.) no anticip."},
    {4, "Straordinaria (intemperie)", "Str.(intemp.) no anticip."},
    {5, "In deroga", "In deroga non anticip."},
    {6, "Ordinaria figurativa", "Ordinaria figurativa"},
    {7, "Straordinaria figurativa", "Straordinaria figurativa"},
    {8, "In deroga figurativa", "In deroga figurativa"},
    {9, "Assegno ordinario", "Assegno ordinario"},
    {10, "Assegno ordinario fig.", "Assegno ordinario fig."},
    {13, "Assegno solidarieta'", "Assegno solidarieta'"},
    {14, "Assegno solid. fig.", "Assegno solid. fig."},
};

}  // namespace

int fnIsCausaleCIG(const char* personalizzazione) {
    return fnTipoCausaleCIG(personalizzazione) != 0 ? 1 : 0;
}

int fnTipoCausaleCIG(const char* personalizzazione) {
    // Every code starts with 'C' or 'A': most rows of a payslip are told apart at their first
    // character, as the pay items' preparation asks this of each row.
    if (personalizzazione[0] != 'C' && personalizzazione[0] != 'A') return 0;
    for (const CausaleCig& c : causaliCig) {
        if (std::strncmp(personalizzazione, c.codice, 5) == 0) return c.tipo;
    }
    return 0;
}

void sbDescrizioneTipologiaCig(int tipo, char* campo, int lunghezza) {
    if (lunghezza < 1) return;
    std::memset(campo, ' ', static_cast<size_t>(lunghezza));
    const bool nonAnticipata = tipo > 99;
    const int base = nonAnticipata ? tipo - 99 : tipo;
    for (const Tipologia& t : tipologie) {
        if (t.tipo != base) continue;
        const char* d = nonAnticipata ? t.nonAnticipata : t.descrizione;
        std::memcpy(campo, d, std::min<size_t>(std::strlen(d), static_cast<size_t>(lunghezza)));
        return;
    }
}

int fnProssimoNumeroEvCigBs(const char* percorso, const char* busta, int tipoCig) {
    GuardiaSorgenteArchivio sorgente(__FILE__, __LINE__);
    return fnProssimoNumeroLavoro(percorso, busta, ebs::EB_PROGRESSIVO.offset,
                                  ebs::EB_TIPO_CIG.offset, tipoCig);
}

int fnEliminaTuttiEvCigBsBusta(const char* percorso, const char* busta) {
    GuardiaSorgenteArchivio sorgente(__FILE__, __LINE__);
    return fnCancellaRecordLavoroBusta(percorso, busta, -1, ' ');
}

int fnCancellaRecordEvCigBsBusta(const char* percorso, const char* busta, int cancella) {
    GuardiaSorgenteArchivio sorgente(__FILE__, __LINE__);
    return fnConfermaOCancellaLavoroBusta(percorso, busta, ebs::EB_STATO.offset, cancella);
}

int fnCancellaRecordEvCigBsSingolo(const char* percorso, const char* record) {
    GuardiaSorgenteArchivio sorgente(__FILE__, __LINE__);
    return fnCancellaRecordLavoroSingolo(percorso, record);
}

int fnScriviRecordEvCigBs(const char* percorso, const char* record) {
    GuardiaSorgenteArchivio sorgente(__FILE__, __LINE__);
    return fnScriviRecordLavoro(percorso, record);
}

int fnCopiaRecordEvCigBs(const char* sorgente, const char* destinazione, const char* busta) {
    GuardiaSorgenteArchivio guardia(__FILE__, __LINE__);
    return fnCopiaRecordLavoroBusta(sorgente, destinazione, busta);
}

int fnAzzeraRecordEvCigBs(char* record) {
    return fnAzzeraRecordLavoro(1, record, eb::LUNGHEZZA);
}

void sbChiaveEvCigBs(const char* busta, char* record) {
    sbChiaveBusta(busta, record);
}

namespace {

// Reads on key 1 from the payslip, the pay item and the event: the first record of the payslip
// and pay item (and, with `evento` of 0 or more, of that event).
int leggiPerCausale(const char* percorso, const char* busta, int causale, int evento,
                    char* record) {
    const int fd = fnApriArchivioConSorgente(percorso, 'r', 'm', __FILE__, __LINE__);
    if (fd < 0) return -1;
    std::memset(record, 0, eb::LUNGHEZZA);
    sbChiaveEvCigBs(busta, record);
    pds::setIntero(record, ebs::EB_CAUSALE, causale);
    pds::setIntero(record, ebs::EB_EVENTO, evento < 0 ? 0 : evento);
    char chiave[eb::LUNGHEZZA];
    std::memcpy(chiave, record, sizeof chiave);
    int trovato = 0;
    if (isam::isamkey(fd, 1) >= 0 && isam::isamrg(fd, record, 0) == 0 &&
        fnStessaChiaveBusta(record, chiave) && pds::intero(record, ebs::EB_CAUSALE) == causale &&
        (evento < 0 || pds::intero(record, ebs::EB_EVENTO) == evento)) {
        trovato = 1;
    }
    isam::isamcl(fd);
    return trovato;
}

}  // namespace

int fnLeggiRecordEvCigBs(const char* percorso, const char* busta, int causale, char* record) {
    return leggiPerCausale(percorso, busta, causale, -1, record);
}

int fnLeggiEvCigBsDaCausaleEvento(const char* percorso, const char* busta, int causale, int evento,
                                  char* record) {
    return leggiPerCausale(percorso, busta, causale, evento, record);
}

int fnEliminaRecordEvCigBs(const char* percorso, const char* busta, int causale) {
    char record[eb::LUNGHEZZA];
    const int esito = fnLeggiRecordEvCigBs(percorso, busta, causale, record);
    if (esito != 1) return esito < 0 ? -1 : 0;
    return fnCancellaRecordEvCigBsSingolo(percorso, record);
}

int fnConfermaRecordEvCigBs(const char* percorso, const char* busta, int causale) {
    if (causale <= 0) return 0;
    char record[eb::LUNGHEZZA];
    if (fnLeggiRecordEvCigBs(percorso, busta, causale, record) != 1) return 0;
    *pds::posto(record, ebs::EB_STATO) = 'S';
    return fnScriviRecordEvCigBs(percorso, record);
}

int fnScorriRecordEvCigBs(const char* percorso, const char* busta,
                          int (*callback)(const char* record, void* dati), void* dati) {
    GuardiaSorgenteArchivio sorgente(__FILE__, __LINE__);
    return fnScorriRecordLavoroBusta(percorso, busta, callback, dati);
}

int fnLeggiEvCigBsSuccessivo(const char* percorso, const char* busta, int* handle, char* record) {
    GuardiaSorgenteArchivio sorgente(__FILE__, __LINE__);
    return fnLeggiLavoroSuccessivo(percorso, busta, handle, record);
}

int fnCampiFuoriFillerEvCigBs(int azienda, int dipendente, char* record) {
    const int tipo = pds::intero(record, ebs::EB_TIPO_CIG) + pds::intero(record, ebs::EB_ANTICIPO);
    sbDescrizioneTipologiaCig(tipo, pds::posto(record, ebe::EBE_DESCRIZIONE),
                              eb::LUNGHEZZA_DESCRIZIONE);

    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/evcig", azienda);
    // Another maintenance that holds the CIG events exclusively is told, whether it shows at the
    // open or at the read.
    auto avvisaBloccato = [&](int evento) {
        char descrizione[eb::LUNGHEZZA_DESCRIZIONE + 1];
        std::memcpy(descrizione, pds::posto(record, ebe::EBE_DESCRIZIONE),
                    eb::LUNGHEZZA_DESCRIZIONE);
        descrizione[eb::LUNGHEZZA_DESCRIZIONE] = '\0';
        sbAllTrim(descrizione);
        for (char* c = descrizione; *c != '\0'; ++c)
            *c = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        std::string testo(512, '\0');
        int n = std::snprintf(testo.data(), testo.size(),
                              "Un'altra manutenzione utilizza in maniera esclusiva l'archivio "
                              "%s.\nNon \xe8 stato possibile caricare l'evento %d di CIG %s.",
                              percorso, evento, descrizione);
        testo.resize(n > 0 ? static_cast<size_t>(n) : 0);
        fnMessaggioBusta(0, 0, 0, 12, testo.c_str());
    };
    const int evento = pds::intero(record, ebs::EB_EVENTO);
    const int fd = isam::isamoo(percorso, 'r', 'm');
    if (fd < 0) {
        if (isam::get_iserrno() != isam::EFLOCKED) return -1;
        avvisaBloccato(evento);
        return 0;
    }
    char evcig[2048] = {};
    namespace ec = pds::evcig;
    pds::setIntero(evcig, ec::EC_ANNO, pds::intero(record, ebs::EB_ANNO));
    pds::setIntero(evcig, ec::EC_MESE, pds::intero(record, ebs::EB_MESE));
    pds::setIntero(evcig, ec::EC_CHIAVE_DIPENDENTE, dipendente);
    pds::setIntero(evcig, ec::EC_EVENTO, evento);
    if (isam::isamrk(fd, evcig, 0) == 0) {
        std::memcpy(pds::posto(record, ebe::EBE_AUTORIZZAZIONE),
                    pds::posto(evcig, ec::EC_AUTORIZZAZIONE), eb::LUNGHEZZA_AUTORIZZAZIONE);
    } else if (isam::get_iserrno() == isam::ELOCKED) {
        avvisaBloccato(evento);
    }
    isam::isamcl(fd);
    return 0;
}

}  // namespace kal::payslip
