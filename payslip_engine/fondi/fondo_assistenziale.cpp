#include "payslip_engine/fondi/fondo_assistenziale.hpp"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "payslip_engine/causali/causali_tainqcoe.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/righe_settore.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/imposta/causali_addizionali.hpp"
#include "payslip_engine/presenze/eventi_mese_presenze.hpp"
#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tcoass.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

int fnAssenzaMeseIntero(CalcoloBustaContext* /*ctx*/) {
    sbErroreBusta(99,
                  "Fondo assistenziale: il controllo delle assenze dell'intero mese non "
                  "\xe8 disponibile; il contributo non \xe8 stato calcolato.");
    return FONDO_ASSENZE_NON_DISPONIBILE;
}

namespace {

using core::Dec;
using valori::arrotonda;
using valori::leggi;
using valori::perc;
using valori::scrivi;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace di = pds::dip;
namespace dt = pds::ditte;
namespace sb = pds::sbuste;
namespace ta = pds::tcoass;
namespace rcb = pds::riga_causale_busta;

constexpr int DIMENSIONE_SBUSTE = 4096;

bool nessuna(char p) { return p == ' ' || p == 'N' || p == 0; }
bool anticipata(char p) { return p == 'A' || p == 'T' || p == 'S'; }

int meseDi(const char* data) { return base::getmmgg(data, 0); }
int giornoDi(const char* data) { return base::getmmgg(data, 1); }
bool dataImpostata(const char* data) { return core::caricaInt32(data) != 0; }

// The month's amount of one side, or zero when the month has none.
Dec importoMese(const char* fondo, int mese, bool dipendente) {
    if (mese == 12) return pds::dec(fondo, dipendente ? ta::TA_DIPENDENTE_DICEMBRE : ta::TA_AZIENDA_DICEMBRE);
    if (mese < 1 || mese > 11) return Dec{};
    return pds::dec(fondo, dipendente ? ta::TA_DIPENDENTE_MESE : ta::TA_AZIENDA_MESE, mese - 1);
}
Dec importoPiano(const char* fondo, bool dipendente) {
    return pds::dec(fondo, dipendente ? ta::TA_DIPENDENTE : ta::TA_AZIENDA);
}

// D of the periodic payments: the months' differences from the plain amount spread as the
// periodicity asks.
Dec differenzeMesi(CalcoloBustaContext* ctx, const char* fondo, char periodicita, int meseVersamento,
                   int mesi, bool dipendente) {
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (periodicita == 'A') {
        if (meseVersamento != 0 && meseVersamento != 1) return Dec{};
        const char* inizio = pds::posto(ctx->anagraficaDipendente, di::DIP_FONDO_DATA_INIZIO);
        int primo = 1;
        if (dataImpostata(inizio)) {
            const int annoInizio = base::getanno(inizio);
            if (annoInizio > anno) return Dec{};
            if (annoInizio == anno && mese != 1) primo = meseDi(inizio);
        }
        char dodici[7], totale[7];
        scrivi(dodici, Dec::daIntero(12));
        fnSommaImportiMensiliFondo(fondo, primo, 12, dodici, totale, dipendente ? 1 : 0);
        return leggi(totale);
    }
    if (mesi == 0) return Dec{};
    const Dec m = importoMese(fondo, mese, dipendente);
    if (m.zero()) return Dec{};
    return valori::dividi(m - importoPiano(fondo, dipendente), Dec::daIntero(mesi));
}

struct Pagamento {
    char periodicita;
    int mese;
};

int visitaPrecedente(char* busta, void* dati) {
    auto* cerca = static_cast<std::pair<const int*, int>*>(dati);
    const int* campi = cerca->first;
    if (pds::lettera(busta, bu::BU_GENERE) != 'B') return 1;
    if (campi[0] >= 0 || campi[1] >= 0) {
        char nc[DIMENSIONE_RECORD] = {};
        if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc, 1, 1) == 0) {
            if ((campi[0] >= 0 && !pds::dec(nc, ab::AB_IMPONIBILE_ASSISTENZA).zero()) ||
                (campi[1] >= 0 && !pds::dec(nc, ab::AB_ULTERIORE_ASSISTENZA).zero())) {
                cerca->second = 1;
                return 2;
            }
        }
    }
    if (campi[2] >= 0) {
        std::vector<char> s(DIMENSIONE_SBUSTE, '\0');
        if (labor::files::fnLAVAccessoDatiArchivioSBusteW32(busta, s.data(), 5, 1) == 0 &&
            !pds::dec(s.data(), sb::SB_FONDO_VERSAMENTO_DIPENDENTE).zero()) {
            cerca->second = 1;
            return 2;
        }
    }
    return 1;
}

// The parts of the 'T' and 'C' rows that enter the fund base and the ITMLDT total.
struct TotaliRigheFondo {
    Dec totaleT, totaleC, itmldt;
};
TotaliRigheFondo totaliRighe(CalcoloBustaContext* ctx, bool ordinario) {
    TotaliRigheFondo t;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (valori::personalizzazione(r, "ITMLDT")) t.itmldt += valori::importo(r);
        char definizione[DIMENSIONE_RECORD];
        if (labor::svc4::LeggiArchivioLire_Euro(codiceRiga(ctx, n), 0, ' ', "/usr/pag/base/causa",
                                                definizione, 0) < 1)
            continue;
        const char a = pds::lettera(definizione, ca::CA_ASSOGGETTAMENTO_ENTI);
        if (a != '2' && a != '3') continue;
        const char tipo = pds::lettera(r, rcb::RCB_TIPO);
        if (tipo == 'T' && !ordinario) t.totaleT += valori::importo(r);
        if (tipo == 'C') t.totaleC += valori::importo(r);
    }
    return t;
}

void ridurreImponibileIrpef(CalcoloBustaContext* ctx, Dec importo, char* copia) {
    char* busta = ctx->recordBusta;
    pds::setDec(busta, bu::BU_IMPONIBILE_IRPEF, pds::dec(busta, bu::BU_IMPONIBILE_IRPEF) - importo);
    scrivi(copia, leggi(copia) - importo);
}

}  // namespace

int fnFondoAssistenzialeApplicabile(const char* fondo, char periodicita, char genere,
                                    char sottogenere) {
    if (genere != 'A' && genere != 'B') return 0;
    if (genere == 'A' && (sottogenere == 'D' || sottogenere == 'S')) return 0;
    if (periodicita != 'M' && periodicita != 'P') return genere == 'B' ? 1 : 0;
    if (genere == 'B') return pds::lettera(fondo, ta::TA_SU_BUSTE_BASE) == 'S' ? 1 : 0;
    switch (sottogenere) {
        case 'N': return pds::lettera(fondo, ta::TA_SU_AGGIUNTIVE, 0) == 'S' ? 1 : 0;
        case 'T': return pds::lettera(fondo, ta::TA_SU_AGGIUNTIVE, 1) == 'S' ? 1 : 0;
        case 'Q': return pds::lettera(fondo, ta::TA_SU_AGGIUNTIVE, 2) == 'S' ? 1 : 0;
        default: return 1;
    }
}

void fnMesiPeriodicitaFondo(int* mesi, char periodicita, int meseVersamento, const char* busta,
                            const char* anagrafica) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int distanza = ((mese - meseVersamento) % 12 + 12) % 12;
    switch (periodicita) {
        case 'M': *mesi = 1; break;
        case 'P':
        case 'T':
            if (distanza % 3 == 0) *mesi = 3;
            break;
        case 'S':
            if (distanza % 6 == 0) *mesi = 6;
            break;
        case 'A': {
            const int c = meseVersamento == 0 ? 1 : meseVersamento;
            if (mese == 1 && c == 1) {
                *mesi = 12;
                break;
            }
            const char* inizio = pds::posto(anagrafica, di::DIP_FONDO_DATA_INIZIO);
            if (!dataImpostata(inizio)) inizio = pds::posto(anagrafica, di::DIP_DATA_ASSUNZIONE);
            if (dataImpostata(inizio) && base::getanno(inizio) == anno && meseDi(inizio) == mese) {
                *mesi = c - mese + (mese >= c ? 12 : 0);
            } else if (mese == c) {
                *mesi = 12;
            }
            break;
        }
        default: break;
    }
}

int fnOffsetImportoMeseFondo(int* offset, int mese, int latoDipendente) {
    if (mese < 1 || mese > 12) return 0;
    if (mese == 12)
        *offset = (latoDipendente != 0 ? ta::TA_DIPENDENTE_DICEMBRE : ta::TA_AZIENDA_DICEMBRE).offset;
    else
        *offset = (latoDipendente != 0 ? ta::TA_DIPENDENTE_MESE : ta::TA_AZIENDA_MESE).offsetDi(mese - 1);
    return 1;
}

void fnSommaImportiMensiliFondo(const char* fondo, int primo, int ultimo, const char* divisore,
                                char* totale, int latoDipendente) {
    const bool dip = latoDipendente != 0;
    const Dec piano = importoPiano(fondo, dip);
    Dec somma;
    for (int m = primo; m <= ultimo; ++m) {
        const Dec a = importoMese(fondo, m, dip);
        if (a.zero()) continue;
        somma += valori::dividi(a - piano, leggi(divisore));
    }
    scrivi(totale, somma);
}

void sbRiproporzionaPartTime(CalcoloBustaContext* ctx, const char* busta, char* importo) {
    Dec percentuale = pds::dec(busta, bu::BU_PERCENTUALE_PART_TIME);
    if (percentuale.zero() && fnDipendenteConImportoFisso(ctx) != 0)
        percentuale = pds::dec(ctx->anagraficaDipendente, di::DIP_PERCENTUALE_PART_TIME);
    if (percentuale.zero()) return;
    scrivi(importo, perc(leggi(importo), percentuale));
}

int sbImponibileFondoAssistenziale(CalcoloBustaContext* ctx, const char* fondo, char periodicita) {
    const char* busta = ctx->recordBusta;
    char* nc = ctx->datiNuovoConguaglio;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const char sottogenere = pds::lettera(busta, bu::BU_SOTTOGENERE);
    const bool opOrdinario = pds::lettera(fondo, ta::TA_BASE_ORDINARIO) == 'S';
    const bool opCausali = pds::lettera(fondo, ta::TA_BASE_CAUSALI) == 'S';
    const TotaliRigheFondo righe = totaliRighe(ctx, opOrdinario);
    Dec base;
    bool applicata = false;
    auto prendi = [&](const pds::Campo& opzione, Dec valore) {
        if (pds::lettera(fondo, opzione) != 'S') return;
        applicata = true;
        base += valore;
    };
    prendi(ta::TA_BASE_PAGA_BASE, pds::dec(busta, bu::BU_PAGA_BASE));
    prendi(ta::TA_BASE_CONTINGENZA, pds::dec(busta, bu::BU_CONTINGENZA));
    prendi(ta::TA_BASE_SUPERMINIMO, pds::dec(busta, bu::BU_SUPERMINIMO));
    prendi(ta::TA_BASE_SCATTI, pds::dec(busta, bu::BU_SCATTI));
    prendi(ta::TA_BASE_CAUSALI, righe.totaleT);
    const Dec nonRiproporzionata = base;
    if (genere == 'B') {
        char v[7];
        scrivi(v, base);
        if (pds::lettera(fondo, ta::TA_PART_TIME) == 'S') {
            sbRiproporzionaPartTime(ctx, busta, v);
            if (pds::intero(busta, bu::BU_NUMERO) > 0) scrivi(v, Dec{});
        } else {
            sbRiproporzionaImportoMensile(ctx, v);
        }
        base = leggi(v);
    }
    if (opCausali) base += righe.totaleC;
    Dec ordinario;
    if (opOrdinario) {
        applicata = true;
        const Dec effettivo = pds::dec(busta, bu::BU_IMPORTO_ORDINARIO_EFFETTIVO);
        if (effettivo > Dec{})
            ordinario = effettivo;
        else if (!(genere == 'A' && sottogenere == 'N'))
            ordinario = pds::dec(busta, bu::BU_RETRIBUZIONE_MENSILE);
        base += ordinario;
    }
    const Dec fisso = pds::dec(fondo, ta::TA_IMPONIBILE_FISSO);
    Dec perQuote = nonRiproporzionata + ordinario;
    Dec quota13, quota14;
    sbBaseFissaEQuoteMensilita(ctx, fisso, base, perQuote, quota13, quota14);
    if (genere == 'A' && (sottogenere == 'T' || sottogenere == 'Q')) {
        base = quota13 + quota14 + (opCausali ? righe.totaleC : Dec{});
    } else if (genere == 'B') {
        if (!quota13.zero() && fnFondoAssistenzialeApplicabile(fondo, periodicita, 'A', 'T') != 0)
            base += quota13;
        if (!quota14.zero() && fnFondoAssistenzialeApplicabile(fondo, periodicita, 'A', 'Q') != 0)
            base += quota14;
    }
    if (!applicata && fisso.zero()) {
        base = pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE);
        if (pds::lettera(fondo, ta::TA_BASE_SENZA_OPZIONI) == '1') {
            base -= righe.itmldt;
            if (ctx->gestionePresenze != 0) {
                // The sickness attendance of the payslip's period.
                char ore[7] = {}, giorni[7] = {};
                sbPresenzeEventiMese(ctx, giornoDi(pds::posto(busta, bu::BU_PERIODO_INIZIO)),
                                     giornoDi(pds::posto(busta, bu::BU_PERIODO_FINE)), "M ", ore,
                                     giorni);
                base += ctx->testata.tipoPaga == '1' ? leggi(ore) * pds::dec(busta, bu::BU_PAGA_ORARIA)
                                                     : leggi(giorni) * pds::dec(busta, bu::BU_PAGA_GIORNALIERA);
            }
        }
    }
    pds::setDec(nc, ab::AB_NC_IMPONIBILE_FONDO_ASSISTENZA, base);
    return 0;
}

void sbImportiFondoAssistenziale(CalcoloBustaContext* ctx, const char* fondo, char periodicita,
                                 int mesi, char* trattenuta, char* parteAliquota, char* parteFissa,
                                 int meseVersamento) {
    const char* dip = ctx->anagraficaDipendente;
    const Dec propria = pds::dec(dip, di::DIP_FONDO_ALIQUOTA_PROPRIA);
    const Dec fissa = pds::dec(dip, di::DIP_FONDO_QUOTA_PROPRIA);
    const Dec piano = pds::dec(fondo, ta::TA_DIPENDENTE);
    const int mese = pds::intero(ctx->recordBusta, bu::BU_MESE);
    const Dec m = Dec::daIntero(mesi);
    if (periodicita == 'M' && pds::lettera(fondo, ta::TA_TIPO_CONTRIBUTO) != 'P') {
        const Dec delMese = importoMese(fondo, mese, true);
        scrivi(trattenuta, (delMese.zero() ? piano : delMese) + propria + fissa);
        scrivi(parteAliquota, propria);
        scrivi(parteFissa, fissa);
    } else if (periodicita == 'M') {
        const Dec base = pds::dec(ctx->datiNuovoConguaglio, ab::AB_NC_IMPONIBILE_FONDO_ASSISTENZA);
        scrivi(trattenuta, arrotonda(perc(base, piano + propria), 0) + fissa);
        scrivi(parteAliquota, arrotonda(perc(base, propria), 0));
        scrivi(parteFissa, fissa);
    } else {
        const Dec d = differenzeMesi(ctx, fondo, periodicita, meseVersamento, mesi, true);
        scrivi(trattenuta, m * (piano + propria + fissa) + arrotonda(m * d, 0));
        scrivi(parteAliquota, m * propria);
        scrivi(parteFissa, m * fissa);
    }
}

int fnEsisteBustaPrecedenteConValori(const char* busta, int c656, int c677, int c159) {
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' || numero <= 0) return 0;
    const int campi[3] = {c656, c677, c159};
    std::pair<const int*, int> cerca{campi, 0};
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int letti = labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), "B", -1, mese,
        'B', numero, 0, visitaPrecedente, &cerca);
    if (letti < 0) {
        sbErroreBusta(99, fmt::format("Errore <{}> in apertura archivio: buste", isam::get_iserrno())
                              .c_str());
        return 0;
    }
    return cerca.second;
}

void sbCalcolaFondoAssistenziale(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    char* nc = ctx->datiNuovoConguaglio;
    char* sbuste = ctx->datiSBuste;
    const char* dip = ctx->anagraficaDipendente;
    const char* ditta = ctx->recordDitta;
    for (const pds::Campo* c :
         {&ab::AB_NC_STORNO_ASSBEN, &ab::AB_NC_STORNO_ASSPRE, &ab::AB_IMPONIBILE_ASSISTENZA,
          &ab::AB_CONTRIBUTO_ASSISTENZA, &ab::AB_ULTERIORE_ASSISTENZA,
          &ab::AB_NC_FONDO_ALIQUOTA_PROPRIA, &ab::AB_NC_FONDO_QUOTA_PROPRIA,
          &ab::AB_NC_IMPONIBILE_FONDO_ASSISTENZA})
        pds::setDec(nc, *c, Dec{});
    pds::setIntero(nc, ab::AB_CHIAVE_TCOASS, 0);
    if (sbuste != nullptr)
        for (const pds::Campo* c :
             {&sb::SB_FONDO_VERSAMENTO_DIPENDENTE, &sb::SB_FONDO_VERSAMENTO_ALIQUOTA_PROPRIA,
              &sb::SB_FONDO_VERSAMENTO_QUOTA_PROPRIA, &sb::SB_FONDO_SECONDA_QUOTA_AZIENDA})
            pds::setDec(sbuste, *c, Dec{});

    const int codice = pds::intero(dip, di::DIP_FONDO_ASSISTENZA);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const char sottogenere = pds::lettera(busta, bu::BU_SOTTOGENERE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    if (codice == 0) return;
    if (genere == 'A' && sottogenere == 'N' && pds::intero(busta, bu::BU_TIPO_CONGUAGLIO) == 5) return;
    const char* inizio = pds::posto(dip, di::DIP_FONDO_DATA_INIZIO);
    if (dataImpostata(inizio) &&
        (anno < base::getanno(inizio) || (anno == base::getanno(inizio) && mese < meseDi(inizio))))
        return;

    char fondo[DIMENSIONE_RECORD] = {};
    const bool letto = labor::svc4::LeggiArchivioLire_Euro(codice, 0, 'A', "/usr/pag/base/tcoass",
                                                           fondo, 1) >= 1;
    Pagamento azienda{letto ? pds::lettera(fondo, ta::TA_PERIODICITA_AZIENDA) : ' ',
                      letto ? pds::intero(fondo, ta::TA_MESE_AZIENDA) : 0};
    Pagamento trattenuta{' ', 0}, versamento{' ', 0};
    bool unica = false;
    if (nessuna(azienda.periodicita)) {
        const char predefinita = pds::lettera(ditta, dt::DT_PERIODICITA_FONDO_ASSISTENZA);
        if (!nessuna(predefinita)) {
            azienda = {predefinita, pds::intero(ditta, dt::DT_MESE_FONDO_ASSISTENZA)};
            unica = true;
        }
    } else if (pds::lettera(fondo, ta::TA_PERIODICITA_UNICA) == 'S') {
        unica = true;
    } else {
        trattenuta = {pds::lettera(fondo, ta::TA_PERIODICITA_TRATTENUTA),
                      pds::intero(fondo, ta::TA_MESE_TRATTENUTA)};
        versamento = {pds::lettera(fondo, ta::TA_PERIODICITA_VERSAMENTO_DIPENDENTE),
                      pds::intero(fondo, ta::TA_MESE_VERSAMENTO_DIPENDENTE)};
        const bool conDipendente = !pds::dec(fondo, ta::TA_DIPENDENTE).zero();
        if ((trattenuta.periodicita == ' ' || trattenuta.periodicita == 0) && conDipendente)
            trattenuta = azienda;
        if ((versamento.periodicita == ' ' || versamento.periodicita == 0) && conDipendente)
            versamento = azienda;
    }
    if (unica) trattenuta = versamento = azienda;
    if (nessuna(azienda.periodicita) || !letto) return;
    const char stato = pds::lettera(dip, di::DIP_CLASSE_LAVORATORE);
    if ((stato != '1' && stato != '6') || fnOpzioneDittaDataDipendenteMese(ctx) != 0) return;

    auto soloCodice = [&]() {
        if (pds::lettera(busta, bu::BU_CONTRIBUTIVA) == 'C') pds::setIntero(nc, ab::AB_CHIAVE_TCOASS, codice);
    };
    bool faiAzienda = fnFondoAssistenzialeApplicabile(fondo, azienda.periodicita, genere, sottogenere) != 0;
    bool faiTrattenuta = !nessuna(trattenuta.periodicita) &&
                         fnFondoAssistenzialeApplicabile(fondo, trattenuta.periodicita, genere, sottogenere) != 0;
    bool faiVersamento = !nessuna(versamento.periodicita) &&
                         fnFondoAssistenzialeApplicabile(fondo, versamento.periodicita, genere, sottogenere) != 0;
    if (unica) {
        if (!faiAzienda) return;
        if (numero > 0 && fnEsisteBustaPrecedenteConValori(busta, 0, -1, -1) != 0) {
            soloCodice();
            return;
        }
    } else {
        if (!faiAzienda && !faiTrattenuta && !faiVersamento) return;
        if (numero > 0 && fnEsisteBustaPrecedenteConValori(busta, 0, 0, 0) != 0) {
            soloCodice();
            return;
        }
    }
    // A month of whole absence takes no contribution (the check's refusal neither).
    if (pds::lettera(ditta, dt::DT_FONDO_ESCLUSO_ASSENZE) == 'S' && fnAssenzaMeseIntero(ctx) != 0)
        return;

    const bool percentuale = pds::lettera(fondo, ta::TA_TIPO_CONTRIBUTO) == 'P';
    if (percentuale) {
        if (unica && anticipata(azienda.periodicita)) {
            if (ctx->fondiSettore.avvisoFondoAnticipato == 0) {
                ctx->fondiSettore.avvisoFondoAnticipato = 1;
                fnMessaggioBusta(13, 18, 0, 12,
                                 "E' stata selezionata una periodicit\xe0 di versamento Anticipata, "
                                 "mentre nella Tabella fondi assistenziali la \"Tipologia "
                                 "contributo\" ha il valore \"P\" a percentuale, per cui non \xe8 "
                                 "possibile effettuare il calcolo dei contributi");
            }
            return;
        }
        if (!unica) {
            std::string nomi;
            int esclusi = 0;
            auto escludi = [&](const Pagamento& p, bool& fai, const char* nome) {
                if (!anticipata(p.periodicita)) return;
                if (!nomi.empty()) nomi += ", ";
                nomi += nome;
                fai = false;
                ++esclusi;
            };
            escludi(azienda, faiAzienda, "versamento c/azienda");
            escludi(trattenuta, faiTrattenuta, "trattenuta c/dipendente");
            escludi(versamento, faiVersamento, "versamento c/dipendente");
            if (esclusi > 0 && ctx->fondiSettore.avvisoFondoAnticipato == 0) {
                ctx->fondiSettore.avvisoFondoAnticipato = 1;
                fnMessaggioBusta(13, 18, 0, 12,
                                 fmt::format("E' stata selezionata una periodicit\xe0 di {} Anticipata, "
                                             "mentre nella Tabella fondi assistenziali la "
                                             "\"Tipologia contributo\" ha il valore \"P\" a "
                                             "percentuale, per cui non \xe8 possibile effettuare il "
                                             "calcolo dei contributi",
                                             nomi)
                                     .c_str());
            }
            if (esclusi == 3) return;
        }
    }

    // Every amount that reduces the income-tax base reduces the income-tax step's working copy
    // of it too, which follows payslip 838.
    char* copiaIrpef = ctx->imposta.imponibileIRPEFCalcolo;

    if (sbImponibileFondoAssistenziale(ctx, fondo, azienda.periodicita) != 0) return;
    const Dec base = pds::dec(nc, ab::AB_NC_IMPONIBILE_FONDO_ASSISTENZA);
    const Dec az = pds::dec(fondo, ta::TA_AZIENDA);
    const Dec az2 = pds::dec(fondo, ta::TA_AZIENDA_SECONDA);

    // Company payment.
    int mesiAzienda = 0;
    if (faiAzienda) fnMesiPeriodicitaFondo(&mesiAzienda, azienda.periodicita, azienda.mese, busta, dip);
    Dec totale;
    Dec stornoAssben, stornoAsspre;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        const bool assben = anno >= 2020 && valori::personalizzazione(r, "ASSBEN");
        const bool asspre = anno >= 2020 && valori::personalizzazione(r, "ASSPRE");
        if (!assben && !asspre && !valori::unaDelle(r, {"FDEAZI", "ARREST"})) continue;
        totale -= valori::importo(r);
        if (assben) stornoAssben -= valori::importo(r);
        if (asspre) stornoAsspre -= valori::importo(r);
    }
    pds::setDec(nc, ab::AB_NC_STORNO_ASSBEN, stornoAssben);
    pds::setDec(nc, ab::AB_NC_STORNO_ASSPRE, stornoAsspre);
    const bool mensile = azienda.periodicita == 'M';
    bool aziendaFatta = false;
    if (faiAzienda && (mesiAzienda > 0 || !totale.zero())) {
        aziendaFatta = true;
        pds::setIntero(nc, ab::AB_CHIAVE_TCOASS, codice);
        Dec c, seconda;
        const Dec m = Dec::daIntero(mesiAzienda);
        if (mensile && percentuale) {
            c = arrotonda(perc(base, az + az2), 0);
            seconda = arrotonda(perc(base, az2), 0);
        } else if (mensile) {
            const Dec delMese = importoMese(fondo, mese, false);
            c = (delMese.zero() ? az : delMese) + az2;
            seconda = m * az2;
        } else if (!percentuale) {
            const Dec d = differenzeMesi(ctx, fondo, azienda.periodicita, azienda.mese, mesiAzienda, false);
            c = m * (az + az2) + arrotonda(m * d, 0);
            seconda = m * az2;
        }
        if (sbuste != nullptr) pds::setDec(sbuste, sb::SB_FONDO_SECONDA_QUOTA_AZIENDA, seconda);
        totale += c;
        pds::setDec(nc, ab::AB_IMPONIBILE_ASSISTENZA, totale);
        const int solidarieta = pds::intero(fondo, ta::TA_ALIQUOTA);
        char tcosol[DIMENSIONE_RECORD];
        if (!totale.zero() && solidarieta != 0 &&
            labor::svc4::LeggiArchivioLire_Euro(solidarieta, 0, 'A', "/usr/pag/base/tcosol", tcosol, 1) >= 1)
            pds::setDec(nc, ab::AB_CONTRIBUTO_ASSISTENZA,
                        arrotonda(perc(totale, pds::dec(tcosol, pds::tcosol::TS_ALIQUOTA)), 0));
    } else {
        pds::setDec(nc, ab::AB_IMPONIBILE_ASSISTENZA, totale);
    }

    auto registraTrattenuta = [&](const char* t, const char* a, const char* f) {
        pds::setDec(nc, ab::AB_ULTERIORE_ASSISTENZA, leggi(t));
        pds::setDec(nc, ab::AB_NC_FONDO_ALIQUOTA_PROPRIA, leggi(a));
        pds::setDec(nc, ab::AB_NC_FONDO_QUOTA_PROPRIA, leggi(f));
        ridurreImponibileIrpef(ctx, leggi(t), copiaIrpef);
    };
    auto registraVersamento = [&](const char* t, const char* a, const char* f) {
        if (sbuste == nullptr) return;
        pds::setDec(sbuste, sb::SB_FONDO_VERSAMENTO_DIPENDENTE, leggi(t));
        pds::setDec(sbuste, sb::SB_FONDO_VERSAMENTO_ALIQUOTA_PROPRIA, leggi(a));
        pds::setDec(sbuste, sb::SB_FONDO_VERSAMENTO_QUOTA_PROPRIA, leggi(f));
    };
    char t[7], a[7], f[7];
    if (unica) {
        if (!aziendaFatta) return;
        sbImportiFondoAssistenziale(ctx, fondo, azienda.periodicita, mesiAzienda, t, a, f,
                                    azienda.mese);
        registraTrattenuta(t, a, f);
        if (!percentuale || mensile) registraVersamento(t, a, f);
        return;
    }
    if (faiTrattenuta) {
        int mesi = 0;
        fnMesiPeriodicitaFondo(&mesi, trattenuta.periodicita, trattenuta.mese, busta, dip);
        if (mesi > 0) {
            pds::setIntero(nc, ab::AB_CHIAVE_TCOASS, codice);
            sbImportiFondoAssistenziale(ctx, fondo, trattenuta.periodicita, mesi, t, a, f, trattenuta.mese);
            registraTrattenuta(t, a, f);
        }
    }
    if (faiVersamento) {
        int mesi = 0;
        fnMesiPeriodicitaFondo(&mesi, versamento.periodicita, versamento.mese, busta, dip);
        if (mesi > 0) {
            pds::setIntero(nc, ab::AB_CHIAVE_TCOASS, codice);
            sbImportiFondoAssistenziale(ctx, fondo, versamento.periodicita, mesi, t, a, f, versamento.mese);
            registraVersamento(t, a, f);
        }
    }
}

}  // namespace kal::payslip
