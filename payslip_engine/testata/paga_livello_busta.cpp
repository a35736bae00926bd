#include "payslip_engine/testata/paga_livello_busta.hpp"

#include <cstring>

#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/labor/apprendista_esteso.hpp"
#include "platform/labor/paga_livello.hpp"
#include "platform/labor/tabelle_contratto.hpp"

namespace kal::payslip {

namespace {

namespace ac = labor::accordi;
namespace tc = pds::tabco;
namespace dip = pds::dip;
namespace tv = pds::tabco_voci;

constexpr const char* CARTELLA_TABELLE = "/usr/pag/base";
constexpr int MODO_DATA_DATA = 2;

ac::StrutturaPagaLivello richiesta(const char* contratto, char genere, int progressivo,
                                   const char* livello, int32_t data, int modo) {
    ac::StrutturaPagaLivello s{};
    ac::sbImpostaStruttura_ArchTabcoW32(&s.Richiesta, CARTELLA_TABELLE,
                                        pds::lettera(contratto, tc::TC_TIPO),
                                        pds::intero(contratto, tc::TC_CONTRATTO_NUMERO),
                                        pds::lettera(contratto, tc::TC_LIVELLO), genere);
    s.Richiesta.Progressivo = progressivo;
    if (livello != nullptr)
        std::memcpy(s.Richiesta.TestoLivello, livello, sizeof s.Richiesta.TestoLivello);
    if (modo == MODO_DATA_DATA) {
        s.DataRiferimento = data;
    } else {
        char oggi[4];
        base::oggi(oggi);
        s.DataRiferimento = core::caricaInt32(oggi);
    }
    return s;
}

void consegna(const ac::StrutturaPagaLivello& s, char* primo, char* secondo) {
    if (primo != nullptr) std::memcpy(primo, s.PagaBase, sizeof s.PagaBase);
    if (secondo != nullptr) std::memcpy(secondo, s.Contingenza, sizeof s.Contingenza);
}

// The apprenticeship runs from the date of the master's level when set, else from the hiring.
int32_t inizioApprendistato(const char* anagrafica) {
    const int32_t livello = pds::data(anagrafica, dip::DIP_DATA_LIVELLO);
    return livello != 0 ? livello : pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE);
}

// The level's progressive: the one given, else the one of the level text; 0 when there is none.
int progressivoDi(ac::StrutturaArchTabco& r, int progressivo, const char* livello) {
    if (progressivo != 0) return progressivo;
    if (livello != nullptr) std::memcpy(r.TestoLivello, livello, sizeof r.TestoLivello);
    int32_t trovato = 0;
    if (ac::fnLetturaProgressivoLivelloW32(&r, &trovato) != 1) return 0;
    return trovato;
}

// The fixed monthly elements of a level: the amounts of its header items ('T').
struct ElementiLivello {
    core::Dec totale;
    const char* intervallo = nullptr;
    int numeroIntervallo = 0;
};

int visitaElementoContratto(char* record, void* dati) {
    auto* e = static_cast<ElementiLivello*>(dati);
    if (pds::lettera(record, tv::TV_CAU_TIPO_RIGA) == 'T')
        e->totale += pds::dec(record, tv::TV_CAU_SECONDO_IMPORTO);
    return ac::VISITA_TABCO_PROSEGUI;
}

// An apprentice's item counts when its selector is 0 (every interval) or the step's number; one
// marked 'P' and bound to the interval goes by the interval's percentage.
int visitaElementoApprendista(char* record, void* dati) {
    auto* e = static_cast<ElementiLivello*>(dati);
    if (pds::lettera(record, tv::TV_CAA_TIPO_RIGA) != 'T') return ac::VISITA_TABCO_PROSEGUI;
    const int selettore = pds::intero(record, tv::TV_CAA_SELETTORE);
    if (selettore != 0 && selettore != e->numeroIntervallo) return ac::VISITA_TABCO_PROSEGUI;
    core::Dec importo = pds::dec(record, tv::TV_CAA_IMPORTO);
    const core::Dec percentuale =
        e->intervallo != nullptr ? pds::dec(e->intervallo, tv::TV_INT_PERCENTUALE) : core::Dec{};
    if (pds::lettera(record, tv::TV_CAA_PERCENTUALE) == 'P' && selettore != 0 &&
        !percentuale.zero())
        importo = core::Dec::dividi(importo * percentuale, core::Dec::daIntero(100));
    e->totale += importo;
    return ac::VISITA_TABCO_PROSEGUI;
}

}  // namespace

int fnPagaLivelloContrattuale(int progressivo, const char* livello, char* primo, char* secondo,
                              const char* contratto, int32_t data, int modo) {
    if (primo != nullptr) core::Dec{}.salva(primo, 7);
    if (secondo != nullptr) core::Dec{}.salva(secondo, 7);
    if (contratto == nullptr) return ac::TABCO_RICHIESTA_ERRATA;
    ac::StrutturaPagaLivello s = richiesta(contratto, 'N', progressivo, livello, data, modo);
    int32_t esito = 0;
    ac::sbCalcolaPagaLivelloContrattualeW32(&s, 0, &esito);
    consegna(s, primo, secondo);
    return esito;
}

int fnPagaLivelloApprendista(const char* ditta, const char* busta, const char* altriDati,
                             const char* conguaglio, const char* rbuste, const char* anagrafica,
                             const char* contratto, int32_t data, int modo, int valore, int esteso,
                             char* primo, char* secondo) {
    if (primo != nullptr) core::Dec{}.salva(primo, 7);
    if (secondo != nullptr) core::Dec{}.salva(secondo, 7);
    if (contratto == nullptr || anagrafica == nullptr) return ac::TABCO_RICHIESTA_ERRATA;
    ac::StrutturaPagaLivello s =
        richiesta(contratto, 'A', pds::intero(anagrafica, dip::DIP_PROGRESSIVO_LIVELLO),
                  pds::posto(anagrafica, dip::DIP_LIVELLO_QUALIFICA), data, modo);
    int32_t esito = 0;
    if (esteso != 0) {
        ac::BloccoPagaApprendista blocco;
        blocco.Ditta = ditta;
        blocco.Busta = busta;
        blocco.AltriDati = altriDati;
        blocco.Conguaglio = conguaglio;
        blocco.RBuste = rbuste;
        blocco.Anagrafica = anagrafica;
        blocco.ModoRiferimento = modo;
        blocco.Valore = valore;
        blocco.InizioApprendistato = inizioApprendistato(anagrafica);
        ac::sbCalcolaPagaLivelloApprendistaExtW32(&s, &blocco, esteso);
        esito = blocco.Esito;
    } else {
        ac::sbCalcolaPagaLivelloApprendistaW32(&s, &esito);
    }
    consegna(s, primo, secondo);
    return esito;
}

int fnLeggiLivelloDaProgressivo(int progressivo, const char* contratto, char genere, char* uscita) {
    if (contratto == nullptr || uscita == nullptr || progressivo == 0) return 0;
    ac::StrutturaArchTabco s;
    ac::sbImpostaStruttura_ArchTabcoW32(&s, CARTELLA_TABELLE, pds::lettera(contratto, tc::TC_TIPO),
                                        pds::intero(contratto, tc::TC_CONTRATTO_NUMERO),
                                        pds::lettera(contratto, tc::TC_LIVELLO), genere);
    return ac::fnLetturaBufferLivelloW32(&s, progressivo, uscita) == 1 ? 1 : 0;
}

int sbElementiTabellaContrattuale(int progressivo, const char* livello, const char* contratto,
                                  char* elementi) {
    if (elementi != nullptr) core::Dec{}.salva(elementi, 7);
    if (contratto == nullptr || elementi == nullptr) return ac::TABCO_RICHIESTA_ERRATA;
    ac::StrutturaArchTabco r;
    ac::sbImpostaStruttura_ArchTabcoW32(&r, CARTELLA_TABELLE, pds::lettera(contratto, tc::TC_TIPO),
                                        pds::intero(contratto, tc::TC_CONTRATTO_NUMERO),
                                        pds::lettera(contratto, tc::TC_LIVELLO), 'N');
    r.Progressivo = progressivoDi(r, progressivo, livello);
    if (r.Progressivo == 0) return 0;
    ElementiLivello e;
    const int esito = ac::fnLetturaArchivioTabcoCAU_W32(&r, visitaElementoContratto, &e);
    if (esito < 0) return esito;
    e.totale.salva(elementi, 7);
    return 1;
}

int sbElementiTabellaApprendista(const char* anagrafica, const char* contratto, int32_t data,
                                 int passo, char* elementi) {
    if (elementi != nullptr) core::Dec{}.salva(elementi, 7);
    if (contratto == nullptr || anagrafica == nullptr || elementi == nullptr)
        return ac::TABCO_RICHIESTA_ERRATA;
    ac::StrutturaArchTabco r;
    ac::sbImpostaStruttura_ArchTabcoW32(&r, CARTELLA_TABELLE, pds::lettera(contratto, tc::TC_TIPO),
                                        pds::intero(contratto, tc::TC_CONTRATTO_NUMERO),
                                        pds::lettera(contratto, tc::TC_LIVELLO), 'A');
    r.Progressivo = progressivoDi(r, pds::intero(anagrafica, dip::DIP_PROGRESSIVO_LIVELLO),
                                  pds::posto(anagrafica, dip::DIP_LIVELLO_QUALIFICA));
    if (r.Progressivo == 0) return 0;
    ac::StrutturaIntervalloApprendista i{};
    i.Richiesta = r;
    i.InizioApprendistato = inizioApprendistato(anagrafica);
    i.DataRiferimento = data;
    char intervallo[ac::LUNGHEZZA_INTERVALLO_APPRENDISTA];
    int32_t trovato = 0;
    const int letto = ac::sbLeggiIntervalloApprendistaExtW32(&i, intervallo, &trovato, passo);
    if (letto < 0) return letto;
    ElementiLivello e;
    if (trovato != 0) {
        e.intervallo = intervallo;
        e.numeroIntervallo = pds::intero(intervallo, tv::TV_INT_NUMERO);
    }
    const int esito = ac::fnLetturaArchivioTabcoCAU_W32(&r, visitaElementoApprendista, &e);
    if (esito < 0) return esito;
    e.totale.salva(elementi, 7);
    return 1;
}

}  // namespace kal::payslip
