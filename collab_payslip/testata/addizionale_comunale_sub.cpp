#include "collab_payslip/testata/addizionale_comunale_sub.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/chiamata_host_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/familiari_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/tabelle_anno_sub.hpp"
#include "collab_payslip/testata/comune_soppresso_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/comuni.hpp"
#include "platform/descriptors/base/taddcom.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/comune_esteso.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace ta = pds::taddcom;
namespace au = pds::unica;
namespace co = pds::comuni;

constexpr const char* ARCHIVIO_TADDCOM = "/usr/base/taddcom";
constexpr const char* ARCHIVIO_UNICA = "/usr/base/unica";
constexpr const char* ARCHIVIO_COMUNI = "/usr/base/comuni";
constexpr int FASCE = 8;
constexpr int AZIONE_REGOLA_COMUNE = 19;
constexpr int REGOLA_REDDITO = 1, REGOLA_ETA = 2, REGOLA_TIPO_REDDITO = 3, REGOLA_FASCE = 4,
              REGOLA_NUCLEO = 5, REGOLA_SOGGETTIVA = 6;

Dec val(const char* r, const pds::Campo& c, int k = 0) {
    return pds::dec(r, c, k);
}

Dec perc(Dec base, Dec aliquota) { return fnPercentualeSub(base, aliquota); }

Dec arrotondato(Dec v) { return fnArrotondatoSub(v, 0); }

std::string nome(const char* principale) {
    return fmt::format("{:40.40}", pds::testo(principale, ta::TA_DESCRIZIONE));
}

std::vector<char> chiave(const isam::ArchivioAperto& a, std::string_view comune, int anno,
                         char tipo, int regola) {
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    pds::setTesto(r.data(), ta::TA_COMUNE, comune);
    pds::setIntero(r.data(), ta::TA_ANNO, anno);
    pds::setLettera(r.data(), ta::TA_TIPO, tipo);
    pds::setIntero(r.data(), ta::TA_PROGRESSIVO, regola);
    return r;
}

// A name without the blanks and zero bytes that pad it.
std::string_view senzaCoda(std::string_view t) {
    const std::size_t fine = t.find_last_not_of(std::string_view(" \0", 2));
    return fine == std::string_view::npos ? std::string_view{} : t.substr(0, fine + 1);
}

// The answer byte of the payslip: asked once ("S" yes, "N" no) and kept for the calculation.
// The family rows of the municipal table's family-unit rule.
constexpr int RIGHE_NUCLEO = 6;
constexpr auto DIMENSIONE_FAMILIARI =
    static_cast<std::size_t>(pds::familiari_carico::tracciato.lunghezza);

// The collaborator's dependants of the master's family year (those of the year-end adjustment on
// an adjustment payslip). False when the family archive cannot be read.
bool familiariDelConguaglio(CalcoloBustaSubContext* ctx, char* familiari) {
    return fnLeggiFamiliariACaricoSub(ctx->anagrafica, ctx->busta,
                                      pds::intero(ctx->busta, sb::SB_COLLABORATORE),
                                      pds::intero(ctx->anagrafica, sd::SD_ANNO_FAMILIARI),
                                      familiari,
                                      pds::lettera(ctx->busta, sb::SB_CONGUAGLIO) == 'C' ? 3 : 1) ==
           0;
}

bool risposta(CalcoloBustaSubContext* ctx, const std::string& domanda) {
    char& r = *pds::posto(ctx->busta, sb::SB_RISPOSTA_ADDIZIONALE_COMUNALE);
    if (r != 'S' && r != 'N') r = fnMessaggioSub(0, 0, 0, 72, domanda) == 0 ? 'S' : 'N';
    return r == 'S';
}

std::string domandaRegola(const std::string& comune, const char* come) {
    return fmt::format(
        "Per il comune {}\n\xe8 previsto il calcolo dell'addizionale {}\nSi vuole procedere con lo "
        "sviluppo del calcolo come esposto?\n\nN.B.\nIn caso contrario il calcolo "
        "dell'addizionale verr\xe0 sviluppato applicando l'aliquota inserita in Tabella "
        "Addizionali Comunali.",
        comune, come);
}

// The rule of the municipality: the first rule record of the year; with several, the host's
// choice.
int tipoEsenzione(CalcoloBustaSubContext* ctx, isam::ArchivioAperto& taddcom,
                  std::string_view comune, int anno, bool& fasce) {
    fasce = false;
    int regola = 0;
    bool piu = false;
    std::vector<char> r = chiave(taddcom, comune, anno, '2', 1);
    for (int rc = taddcom.leggiDaChiave(r); rc == 0; rc = taddcom.leggiSuccessivo(r)) {
        if (pds::testo(r.data(), ta::TA_COMUNE) != comune ||
            pds::intero(r.data(), ta::TA_ANNO) > anno)
            break;
        if (pds::lettera(r.data(), ta::TA_TIPO) != '2') continue;
        const int n = pds::intero(r.data(), ta::TA_PROGRESSIVO);
        if (n == 0) continue;
        if (regola == 0)
            regola = n;
        else
            piu = true;
        if (n == REGOLA_FASCE) fasce = true;
    }
    char& byte = *pds::posto(ctx->busta, sb::SB_RISPOSTA_ADDIZIONALE_COMUNALE);
    if (piu && byte != 'S') {
        ArgomentiHostSub argomenti;
        argomenti.a = anno;
        argomenti.b = fasce ? 1 : 0;
        argomenti.valore4 = comune.data();
        const int scelta = fnChiamaHostSub(ctx, AZIONE_REGOLA_COMUNE, argomenti);
        if (scelta > 0) {
            regola = scelta;
            byte = 'S';
        } else if (fasce) {
            regola = REGOLA_FASCE;
            byte = 'S';
        }
    }
    return regola;
}

// The band computation of a rule-4 record: 0 when the user refuses it, else 1, with the rate of
// the band (rate bands) or the surtax by progressive brackets in `addizionale`.
int scaglioniFasce(CalcoloBustaSubContext* ctx, const std::string& comune, const char* principale,
                   const char* fasce, Dec reddito, Dec& addizionale, Dec& aliquota, bool& esente) {
    const bool progressivi = pds::lettera(fasce, ta::TA_FLAG_TIPO) == 'X';
    if (!risposta(ctx,
                  domandaRegola(comune, progressivi ? "in base ad aliquote diversificate per "
                                                      "scaglioni di reddito."
                                                    : "in base ad aliquote diversificate per fasce "
                                                      "di reddito.")))
        return 0;
    Dec da[FASCE], a[FASCE], al[FASCE];
    int n = 0;
    for (; n < FASCE; ++n) {
        da[n] = val(fasce, ta::TA_FASCIA_DA, n);
        a[n] = val(fasce, ta::TA_FASCIA_A, n);
        al[n] = val(fasce, ta::TA_ALIQUOTA_TIPO, n);
        if (n >= 1 && a[n].zero()) break;
    }
    const Dec superiore = val(fasce, ta::TA_LIMITE_SUPERIORE);
    if (n < FASCE && n >= 1 && !(!superiore.zero() && reddito <= superiore))
        a[n - 1] = *Dec::daTesto("9999999999.99");
    if (progressivi) {
        addizionale = Dec{};
        if (reddito <= da[0]) {
            esente = true;
        } else {
            for (int i = 0; i < n; ++i) {
                if (al[i].zero()) continue;
                aliquota = al[i];
                const Dec parte = (reddito < a[i] ? reddito : a[i]) - da[i];
                if (parte.segno() > 0) addizionale += perc(parte, al[i]);
                if (reddito <= a[i]) break;
            }
        }
        if (reddito <= val(fasce, ta::TA_LIMITE_INFERIORE)) {
            esente = true;
            addizionale = Dec{};
        } else if (!superiore.zero() && reddito > superiore) {
            addizionale = perc(reddito, val(principale, ta::TA_ALIQUOTA));
        }
        return 1;
    }
    int i = 0;
    while (i < n - 1 && reddito > a[i])
        ++i;
    aliquota = al[i];
    if (aliquota.zero()) esente = true;
    return 1;
}

int anniCompiuti(int32_t nascita, int32_t data) {
    const core::DataCivile n = core::dataDaNumero(nascita), d = core::dataDaNumero(data);
    int anni = d.anno - n.anno;
    if (d.mese < n.mese || (d.mese == n.mese && d.giorno < n.giorno)) --anni;
    return anni;
}

// -1 the table cannot be opened, 0 no special rule applied, 1 one did.
int calcolaAddComunale(CalcoloBustaSubContext* ctx, isam::ArchivioAperto& taddcom,
                       const char* principale, std::string_view comune, int regolaSalvata, int anno,
                       Dec reddito, Dec& addizionale, bool& esente) {
    const std::string nomeComune = nome(principale);
    Dec aliquota = val(principale, ta::TA_ALIQUOTA);
    bool fasce = false;
    int regola = regolaSalvata;
    if (regola == 0 && !reddito.zero()) {
        regola = tipoEsenzione(ctx, taddcom, comune, anno, fasce);
        const bool residenza =
            pds::testo(ctx->anagrafica, sd::SD_COMUNE_ADDIZIONALE).find_first_not_of(' ') !=
            std::string_view::npos;
        pds::setIntero(ctx->anagrafica,
                       residenza ? sd::SD_NUMERO_COMUNE : sd::SD_NUMERO_COMUNE_DOMICILIO, regola);
    } else {
        tipoEsenzione(ctx, taddcom, comune, anno, fasce);
    }
    int applicata = 0;
    std::vector<char> fasce4 = chiave(taddcom, comune, anno, '2', REGOLA_FASCE);
    if (taddcom.leggiEsatto(fasce4) != 0) fasce = false;
    std::vector<char> regolaRecord;
    bool conFasce = false;
    if (regola != 0) {
        std::vector<char> r = chiave(taddcom, comune, anno, '2', regola);
        if (taddcom.leggiEsatto(r) == 0) regolaRecord = r;
    }
    if (!regolaRecord.empty()) {
        const char* r = regolaRecord.data();
        const bool x = pds::lettera(r, ta::TA_FLAG_TIPO) == 'X';
        switch (regola) {
            case REGOLA_REDDITO:
                if (!risposta(ctx, domandaRegola(nomeComune,
                                                 "con esenzione in base al reddito, "
                                                 "fabbricati e abit. principale.")))
                    break;
                applicata = 1;
                if (x && reddito <= val(r, ta::TA_SOGLIA_TIPO)) esente = true;
                break;
            case REGOLA_ETA:
                if (!risposta(ctx, domandaRegola(nomeComune,
                                                 "con esenzione in base all'et\xe0 "
                                                 "del lavoratore.")))
                    break;
                applicata = 1;
                if (x &&
                    anniCompiuti(pds::data(ctx->anagrafica, sd::SD_DATA_NASCITA),
                                 pds::data(ctx->busta, sb::SB_DATA_RETRIBUZIONE)) >=
                        pds::intero(r, ta::TA_ETA_MINIMA) &&
                    reddito <= val(r, ta::TA_SOGLIA_TIPO))
                    esente = true;
                break;
            case REGOLA_TIPO_REDDITO: {
                if (!risposta(ctx, domandaRegola(nomeComune,
                                                 "con esenzione in base alla tipologia di "
                                                 "reddito.")))
                    break;
                applicata = 1;
                Dec limite = val(r, ta::TA_SOGLIA_TIPO);
                if (limite.zero()) limite = val(r, ta::TA_SOGLIA_TIPO_ALTERNATIVA);
                if (reddito > limite) break;
                // Within the limit: exempt, or with the mark only when someone is dependent in
                // December (also when the family cannot be read).
                std::vector<char> familiari(DIMENSIONE_FAMILIARI, '\0');
                esente = !x || !familiariDelConguaglio(ctx, familiari.data()) ||
                         fnFamiliariACaricoDicembreSub(familiari.data(), ctx->anagrafica, true,
                                                       false) == 0;
                break;
            }
            case REGOLA_NUCLEO: {
                if (!risposta(ctx, domandaRegola(nomeComune,
                                                 "con esenzione in base al nucleo familiare.")))
                    break;
                applicata = 1;
                std::vector<char> familiari(DIMENSIONE_FAMILIARI, '\0');
                if (!familiariDelConguaglio(ctx, familiari.data())) break;
                // The family's size: the collaborator himself and the spouse with the mark, and
                // the dependants of December (only the children without it).
                const int membri = (x ? 1 : 0) + fnFamiliariACaricoDicembreSub(
                                                     familiari.data(), ctx->anagrafica, x, !x);
                for (int n = 0; n < RIGHE_NUCLEO; ++n) {
                    if (n + 1 != membri) continue;
                    if (reddito > val(r, ta::TA_LIMITE_NUCLEO, n)) break;
                    aliquota = val(r, ta::TA_ALIQUOTA_TIPO, n);
                    if (aliquota.zero()) esente = true;
                    break;
                }
                break;
            }
            case REGOLA_FASCE:
                if (scaglioniFasce(ctx, nomeComune, principale, r, reddito, addizionale, aliquota,
                                   esente) == 0)
                    break;
                applicata = 1;
                conFasce = true;
                break;
            case REGOLA_SOGGETTIVA:
                if (!risposta(ctx, fmt::format(
                                       "Per il comune {}\n\xe8 prevista l'esenzione soggettiva di "
                                       "E. {}.\nIl lavoratore ha un reddito al di sotto del "
                                       "limite sopra esposto?\n\nN.B.\nIn caso contrario il "
                                       "calcolo dell'addizionale verr\xe0 sviluppato applicando "
                                       "l'aliquota inserita in Tabella Addizionali Comunali.",
                                       nomeComune, val(r, ta::TA_SOGLIA_TIPO).testo(2))))
                    break;
                applicata = 1;
                aliquota = val(r, ta::TA_ALIQUOTA_TIPO);
                break;
            default:
                break;
        }
    }
    const Dec soglia = val(principale, ta::TA_SOGLIA_ESENZIONE);
    if (!soglia.zero() && reddito <= soglia) esente = true;
    if (!aliquota.zero()) {
        if (esente) {
            addizionale = Dec{};
        } else if (fasce && regola != REGOLA_FASCE && !conFasce) {
            if (scaglioniFasce(ctx, nomeComune, principale, fasce4.data(), reddito, addizionale,
                               aliquota, esente) != 0) {
                conFasce = true;
                regolaRecord = fasce4;
            } else {
                addizionale = arrotondato(perc(reddito, aliquota));
            }
        } else if (!conFasce) {
            addizionale = arrotondato(perc(reddito, aliquota));
        }
        if (conFasce && pds::lettera(regolaRecord.data(), ta::TA_FLAG_TIPO) != 'X') {
            Dec imponibile = reddito;
            const Dec inf = val(regolaRecord.data(), ta::TA_LIMITE_INFERIORE);
            const Dec sup = val(regolaRecord.data(), ta::TA_LIMITE_SUPERIORE);
            if (!inf.zero() && !sup.zero() && reddito > inf && reddito <= sup) imponibile -= inf;
            if (imponibile.segno() < 0) imponibile = Dec{};
            addizionale = esente ? Dec{} : arrotondato(perc(imponibile, aliquota));
        }
    }
    addizionale = arrotondato(addizionale);
    return applicata;
}

// The municipality's name in the register ("/usr/base/comuni"); its code when it is not there.
std::string nomeDelRegistro(std::string_view comune) {
    std::vector<char> c(static_cast<std::size_t>(pds::comune_esteso::tracciato.lunghezza), ' ');
    std::memcpy(c.data(), comune.data(), std::min<std::size_t>(comune.size(), 4));
    if (fnLeggiComuneSub(c.data(), 0, 0) != 0) return std::string(comune);
    return std::string(pds::testo(c.data(), co::CO_NOME));
}

}  // namespace

int fnLeggiSedeAziendaSub(CalcoloBustaSubContext* ctx, std::vector<char>& unica) {
    isam::ArchivioAperto archivio(ARCHIVIO_UNICA, 'r', 'm');
    if (!archivio) {
        sbErroreSub(
            fmt::format("Errore {} in apertura archivio: {}", archivio.errore(), ARCHIVIO_UNICA));
        return 1;
    }
    unica.assign(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    const int azienda = pds::intero(ctx->ditta, pds::sub_ditte::DS_DITTA);
    pds::setLettera(unica.data(), au::AUTR, 'A');
    pds::setIntero(unica.data(), au::AUCODNO, azienda);
    if (archivio.leggiEsatto(unica) == 0) return 0;
    sbErroreSub(archivio.errore() == isam::ENOREC
                    ? fmt::format("Attenzione !! Anagrafica Unica non presente per l'Azienda "
                                  "Codice <{}>",
                                  azienda)
                    : fmt::format("Errore <{}> in lettura archivio: {} ", archivio.errore(),
                                  ARCHIVIO_UNICA));
    return 1;
}

int fnComuneDaSedeSub(CalcoloBustaSubContext* ctx, const char* unica, const pds::Campo& nome) {
    char* a = ctx->anagrafica;
    pds::setTesto(a, sd::SD_COMUNE_DOMICILIO, "");
    pds::setTesto(a, sd::SD_NOME_COMUNE, "");
    const std::string_view cercato = senzaCoda(pds::testo(unica, nome));
    if (cercato.empty()) return 0;
    isam::ArchivioAperto comuni(ARCHIVIO_COMUNI, 'r', 'm');
    if (!comuni) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: {}", comuni.errore(),
                                ARCHIVIO_COMUNI));
        return 0;
    }
    // The register is read in the order of the codes; of several towns of that name the last
    // one read is taken.
    std::vector<char> r(static_cast<std::size_t>(comuni.lunghezzaRecord()), '\0');
    int trovato = 0;
    for (int rc = comuni.leggiPrimo(r); rc == 0; rc = comuni.leggiSuccessivo(r)) {
        if (senzaCoda(pds::testo(r.data(), co::CO_NOME).substr(0, nome.lunghezza)) != cercato)
            continue;
        pds::setTesto(a, sd::SD_COMUNE_DOMICILIO, pds::testo(r.data(), co::CO_CODICE));
        pds::setTesto(a, sd::SD_NOME_COMUNE, pds::testo(r.data(), co::CO_NOME));
        trovato = 1;
    }
    return trovato;
}

int fnAddizionaleComunaleDelComuneSub(CalcoloBustaSubContext* ctx, char* altriDati,
                                      const char* codiceComune, int numeroRegola, Dec& addizionale,
                                      bool& esente, Dec reddito, bool messaggi) {
    char* b = ctx->busta;
    std::string_view comune(codiceComune, 4);
    // A collaborator taxed at a fixed rate pays the surtaxes of the town of the company's seat,
    // which takes the place of his domicile's in the master.
    if (pds::lettera(ctx->anagrafica, sd::SD_RITENUTE_DAL_LORDO) == 'X' &&
        labor::files::fnLAVAccessoNumericaDipendentiW32(
            ctx->recordScambio, pds::intero(ctx->anagrafica, sd::SD_ANNO),
            pds::intero(ctx->anagrafica, sd::SD_CODICE), 1, 1) == 0 &&
        !val(ctx->recordScambio, pds::sub_numerica::NS_ALIQUOTA_FISSA).zero()) {
        std::vector<char> unica;
        if (fnLeggiSedeAziendaSub(ctx, unica) != 0) return 0;
        fnComuneDaSedeSub(ctx, unica.data(), au::AU_COMUNE_SEDE);
        comune = codiceComuneSub(ctx->anagrafica);
    }
    if (comune.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos) return 0;
    if (ctx->tipoConguaglio != 'C' && pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) != 'S') return 0;
    const int mese = pds::intero(b, sb::SB_MESE);
    const int meseConguaglio = pds::intero(ctx->ditta, pds::sub_ditte::DS_MESE_CONGUAGLIO);
    const bool annoPrecedente = (mese == 1 || mese == 2) && mese == meseConguaglio;
    const bool differito = pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) == 'S';
    const int annoAltriDati =
        altriDati != nullptr ? pds::intero(altriDati, pds::sub_abuste::SA_ANNO_ADDIZIONALE) : 0;
    int anno = annoAltriDati != 0 ? annoAltriDati + (annoPrecedente && differito ? 1 : 0)
                                  : pds::intero(b, sb::SB_ANNO) - (annoPrecedente ? 1 : 0);
    if (messaggi) {
        const std::string codice(comune);
        sbAvvisoComuneSoppressoSub(ctx->anagrafica, b, codice.c_str(), anno);
    }
    isam::ArchivioAperto taddcom(ARCHIVIO_TADDCOM, 'r', 'm');
    if (!taddcom) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: {}", taddcom.errore(),
                                ARCHIVIO_TADDCOM));
        return 0;
    }
    std::vector<char> principale = chiave(taddcom, comune, anno, '1', 0);
    if (taddcom.leggiEsatto(principale) != 0) {
        // The latest earlier table of the municipality.
        int trovato = 0;
        std::vector<char> r = chiave(taddcom, comune, anno - 1, '1', 0);
        int rc = taddcom.leggiDaChiave(r);
        if (rc != 0 || pds::testo(r.data(), ta::TA_COMUNE) != comune ||
            pds::intero(r.data(), ta::TA_ANNO) > anno - 1)
            rc = rc == 0 ? taddcom.leggiPrecedente(r) : taddcom.leggiUltimo(r);
        for (; rc == 0; rc = taddcom.leggiPrecedente(r)) {
            if (pds::testo(r.data(), ta::TA_COMUNE) != comune) break;
            if (pds::lettera(r.data(), ta::TA_TIPO) == '1' &&
                pds::intero(r.data(), ta::TA_ANNO) <= anno - 1) {
                trovato = pds::intero(r.data(), ta::TA_ANNO);
                principale = r;
                break;
            }
        }
        const bool avvisa = messaggi && pds::lettera(b, sb::SB_AGGIORNATA) != 'S' &&
                            ctx->solaLettura == 0 &&
                            (differito || mese == (meseConguaglio != 0 ? meseConguaglio : 12));
        if (trovato == 0) {
            if (avvisa)
                fnMessaggioSub(14, 12, 0, 12,
                               fmt::format("Per il comune: {:40.40}\nnon \xe8 presente alcuna "
                                           "Tabella Addiz. Comunale utile per l'elaborazione "
                                           "della busta.",
                                           nomeDelRegistro(comune)));
            return 0;
        }
        if (avvisa)
            fnMessaggioSub(13, 9, 0, 12,
                           fmt::format("Per il comune: {}\nnon \xe8 presente la Tabella Addiz. "
                                       "Comunali relativa all'anno di elaborazione della Busta "
                                       "Paga, pertanto verr\xe0 utilizzata la tabella Addiz. "
                                       "Comunali relativa all'anno: {}.",
                                       nome(principale.data()), trovato));
        anno = trovato;
    }
    esente = false;
    addizionale = Dec{};
    const int esito = calcolaAddComunale(ctx, taddcom, principale.data(), comune, numeroRegola,
                                         anno, reddito, addizionale, esente);
    if (val(principale.data(), ta::TA_ALIQUOTA).zero() && altriDati != nullptr) {
        if (messaggi)
            fnMessaggioSub(13, 9, 0, 12,
                           fmt::format("Per il comune: {}\nnon \xe8 presente l'aliquota di calcolo "
                                       "dell'addizionale comunale, pertanto non sar\xe0 calcolata "
                                       "alcuna addizionale comunale.",
                                       nome(principale.data())));
        pds::setIntero(altriDati, pds::sub_abuste::SA_ANNO_SENZA_ALIQUOTA_COMUNALE,
                       messaggi ? anno : 0);
    }
    if (esito < 1 && altriDati != nullptr && annoAltriDati == 0)
        pds::setIntero(altriDati, pds::sub_abuste::SA_ANNO_ADDIZIONALE, anno);
    return 1;
}

}  // namespace kal::collab
