#include "platform/xml/controlli_uniemens.hpp"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <optional>
#include <string_view>

#include "platform/base/codici_fiscali.hpp"

namespace kal::xml {

namespace {

namespace ch = std::chrono;
using namespace std::string_view_literals;

// The month the company section declares, with the calendar facts the controls need.
struct MeseDenuncia {
    int anno = 0;
    int mese = 0;
    int giorni = 0;  // days of the month
};

std::optional<long long> intero(std::string_view testo) {
    if (testo.empty() || testo.size() > 12) return std::nullopt;
    long long valore = 0;
    for (const char c : testo) {
        if (c < '0' || c > '9') return std::nullopt;
        valore = valore * 10 + (c - '0');
    }
    return valore;
}

// An amount of the file in cents: whole euro ("2150") or euro and cents with a comma ("778,96").
std::optional<long long> centesimi(std::string_view testo) {
    const auto virgola = testo.find(',');
    if (virgola == std::string_view::npos) {
        const auto euro = intero(testo);
        if (!euro) return std::nullopt;
        return *euro * 100;
    }
    const auto euro = intero(testo.substr(0, virgola));
    const std::string_view decimali = testo.substr(virgola + 1);
    const auto cent = intero(decimali);
    if (!euro || !cent || decimali.size() > 2) return std::nullopt;
    return *euro * 100 + (decimali.size() == 1 ? *cent * 10 : *cent);
}

std::string euro(long long cent) {
    return fmt::format("{},{:02}", cent / 100, cent % 100);
}

std::optional<MeseDenuncia> leggiMese(std::string_view testo) {
    if (testo.size() != 7 || testo[4] != '-') return std::nullopt;
    const auto anno = intero(testo.substr(0, 4));
    const auto mese = intero(testo.substr(5, 2));
    if (!anno || !mese || *mese < 1 || *mese > 12) return std::nullopt;
    MeseDenuncia m;
    m.anno = static_cast<int>(*anno);
    m.mese = static_cast<int>(*mese);
    const ch::year_month_day_last ultimo{ch::year{m.anno} /
                                         ch::month{static_cast<unsigned>(m.mese)} / ch::last};
    m.giorni = static_cast<int>(static_cast<unsigned>(ultimo.day()));
    return m;
}

ch::sys_days data(const MeseDenuncia& m, int giorno) {
    return ch::sys_days{ch::year{m.anno} / ch::month{static_cast<unsigned>(m.mese)} /
                        ch::day{static_cast<unsigned>(giorno)}};
}

// INPS numbers the weeks of a year from Sunday to Saturday, the first being the one that holds
// 1 January: a year has up to 54 of them, the first and the last possibly short, and a week
// that spans two months is declared in both.
int settimanaInps(const MeseDenuncia& m, int giorno) {
    const ch::sys_days capodanno{ch::year{m.anno} / ch::January / 1};
    const auto inizio = static_cast<int>(ch::weekday{capodanno}.c_encoding());  // Sunday 0
    return static_cast<int>((data(m, giorno) - capodanno).count() + inizio) / 7 + 1;
}

// The days from `dal` to `al` of the month that fall in INPS week `settimana` and are not
// Sundays: the days a worker on the six-day week is paid for.
int giorniFeriali(const MeseDenuncia& m, int dal, int al, int settimana = 0) {
    int giorni = 0;
    for (int g = dal; g <= al; ++g) {
        if (ch::weekday{data(m, g)} == ch::Sunday) continue;
        if (settimana == 0 || settimanaInps(m, g) == settimana) ++giorni;
    }
    return giorni;
}

// The minimum daily contribution base of the year, in cents: 9.50 % of the month's minimum
// pension of the year (art. 7, c. 1, of decree-law 463/1983 as amended by art. 1 of decree-law
// 338/1989), as INPS publishes it each year in its circular on the minimum wages: the minimum
// pension of 2024 was 598.61, the minimum daily base 56.87. Years not in the table are not
// checked.
std::optional<long long> minimaleGiornaliero(int anno) {
    struct Anno {
        int anno;
        long long trattamentoMinimo;  // cents
    };
    constexpr std::array<Anno, 1> tabella{{{2024, 59861}}};
    for (const auto& a : tabella)
        if (a.anno == anno) return (a.trattamentoMinimo * 95 + 500) / 1000;
    return std::nullopt;
}

bool haFiglio(pugi::xml_node nodo, const char* nome) {
    return static_cast<bool>(nodo.child(nome));
}

std::string_view testo(pugi::xml_node nodo, const char* figlio) {
    return nodo.child(figlio).text().as_string();
}

// The elements that name a person or a company by its tax code, and whether the code must be a
// person's 16-character one.
struct ElementoCodiceFiscale {
    std::string_view nome;
    bool soloPersona;
};
constexpr std::array<ElementoCodiceFiscale, 10> elementiCodiceFiscale{{
    {"CFPersonaMittente", true},
    {"CFMittente", false},
    {"CFSoftwarehouse", false},
    {"CFAzienda", false},
    {"CFLavoratore", false},
    {"CFCollaboratore", true},
    {"CFAppaltatore", false},
    {"CFRappresentanteFirmatario", true},
    {"CFSomministrata", false},
    {"CodiceFiscaleLavoratore", false},
}};

class Controlli {
  public:
    explicit Controlli(std::vector<RilievoUniemens>& rilievi) : rilievi_(rilievi) {}

    void documento(const pugi::xml_document& d) {
        codiciFiscali(d);
        for (pugi::xml_node azienda : d.child("DenunceMensili").children("Azienda")) {
            const auto mese = leggiMese(testo(azienda, "AnnoMeseDenuncia"));
            if (!mese) continue;  // the schema refuses the month
            for (pugi::xml_node pos : azienda.children("PosContributiva"))
                posizione(*mese, pos);
            for (pugi::xml_node c : azienda.child("ListaCollaboratori").children("Collaboratore"))
                collaboratore(c);
        }
    }

  private:
    // Who and where a node of the file belongs to, found among its ancestors.
    struct Luogo {
        std::string azienda, posizione, lavoratore;
        pugi::xml_node base;  // the worker's or the company's element, the start of paths
    };

    static Luogo luogo(pugi::xml_node nodo) {
        Luogo l;
        for (pugi::xml_node n = nodo; n && n.type() == pugi::node_element; n = n.parent()) {
            const std::string_view nome = n.name();
            if (l.lavoratore.empty()) {
                for (const char* cf :
                     {"CFLavoratore", "CFCollaboratore", "CodiceFiscaleLavoratore"}) {
                    if (!haFiglio(n, cf)) continue;
                    l.lavoratore = fmt::format("{} {} {}", testo(n, cf), testo(n, "Cognome"),
                                               testo(n, "Nome"));
                    l.base = n;
                    break;
                }
            }
            if (nome == "PosContributiva") {
                l.posizione = testo(n, "Matricola");
                if (!l.base) l.base = n;
            } else if (nome == "ListaCollaboratori" || nome == "ListaPosPA" ||
                       nome == "PosSportSpet" || nome == "PosAgri") {
                if (l.posizione.empty()) l.posizione = nome;
                if (!l.base) l.base = n;
            } else if (nome == "Azienda") {
                l.azienda = testo(n, "CFAzienda");
                if (!l.base) l.base = n;
            } else if (nome == "DatiMittente" && !l.base) {
                l.base = n;
            }
        }
        return l;
    }

    static std::string percorso(pugi::xml_node nodo, pugi::xml_node base) {
        std::string p;
        for (pugi::xml_node n = nodo; n && n != base && n.type() == pugi::node_element;
             n = n.parent())
            p = p.empty() ? std::string(n.name()) : std::string(n.name()) + "/" + p;
        return p;
    }

    void rileva(std::string_view controllo, pugi::xml_node nodo, std::string valore,
                std::string motivo, std::string_view attributo = {}) {
        const Luogo l = luogo(nodo);
        std::string elemento = percorso(nodo, l.base);
        if (!attributo.empty()) elemento += "/@" + std::string(attributo);
        rilievi_.push_back({std::string(controllo), l.azienda, l.posizione, l.lavoratore,
                            std::move(elemento), std::move(valore), std::move(motivo)});
    }

    // A missing element is refused at its parent, named by the path it should have had.
    void rilevaMancante(std::string_view controllo, pugi::xml_node genitore,
                        std::string_view figlio, std::string motivo) {
        const Luogo l = luogo(genitore);
        std::string elemento = percorso(genitore, l.base);
        elemento += (elemento.empty() ? "" : "/") + std::string(figlio);
        rilievi_.push_back({std::string(controllo), l.azienda, l.posizione, l.lavoratore,
                            std::move(elemento), "", std::move(motivo)});
    }

    // Tax codes: the check character of a person's code, computed from the other fifteen by the
    // odd and even tables of the decree of the Finance Minister of 23 December 1976 (digits of
    // a homonym's code replaced by the letters L to V), and the check digit of the eleven-digit
    // code of a company or of a person's provisional code. INPS refuses a worker whose code is
    // not one the tax register can have, and the sender and company sections with them.
    void codiciFiscali(const pugi::xml_document& d) {
        for (const pugi::xpath_node& x : d.select_nodes("//*")) {
            const pugi::xml_node n = x.node();
            const std::string_view nome = n.name();
            for (const auto& e : elementiCodiceFiscale) {
                if (e.nome != nome) continue;
                const std::string_view codice = n.text().as_string();
                // INPS's own placeholder for a position without a company code, and the "no
                // supplying agency" zero of the placed worker.
                if (codice == "MATRINPSSICA0001"sv || (nome == "CFSomministrata" && codice == "0"))
                    break;
                if (e.soloPersona && codice.size() != 16) {
                    rileva("CodiceFiscale", n, std::string(codice),
                           "deve essere il codice fiscale di 16 caratteri di una persona");
                    break;
                }
                const std::string difetto = base::difettoCodiceFiscale(codice);
                if (!difetto.empty())
                    rileva("CodiceFiscale", n, std::string(codice), "codice fiscale " + difetto);
                break;
            }
        }
    }

    void posizione(const MeseDenuncia& m, pugi::xml_node pos) {
        int denunce = 0;
        for (pugi::xml_node di : pos.children("DenunciaIndividuale")) {
            ++denunce;
            denunciaIndividuale(m, di);
        }
        quadratura(pos, denunce);
    }

    // The collective agreement: every worker of an INPS position carries the code of the
    // agreement applied to him, the residual "CDIV" when none of the listed agreements applies
    // (INPS's technical document, element <CodiceContratto>). Since the declarations of
    // February 2022, at the end of the two months' transition of INPS circular 170 of 12
    // November 2021, the code is the CNEL's alphanumeric one of four characters, said by
    // <TipoCodiceContratto> "02".
    void codiceContratto(const MeseDenuncia& m, pugi::xml_node di) {
        const pugi::xml_node codice = di.child("CodiceContratto");
        if (!codice) {
            rilevaMancante("CodiceContratto", di, "CodiceContratto",
                           "obbligatorio per ogni lavoratore della posizione: il codice del "
                           "contratto collettivo applicato, \"CDIV\" se nessuno");
            return;
        }
        if (m.anno * 100 + m.mese < 202202) return;
        const pugi::xml_node tipo = di.child("TipoCodiceContratto");
        constexpr const char* cnel =
            "dal mese 2022-02 il contratto si dichiara con il codice CNEL: \"02\"";
        if (!tipo)
            rilevaMancante("TipoCodiceContratto", di, "TipoCodiceContratto", cnel);
        else if (std::string_view(tipo.text().as_string()) != "02")
            rileva("TipoCodiceContratto", tipo, tipo.text().as_string(), cnel);
        const std::string_view c = codice.text().as_string();
        bool forma = c.size() == 4 && c[0] >= 'A' && c[0] <= 'Z';
        for (const char k : c)
            forma = forma && ((k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9'));
        if (!forma)
            rileva("CodiceContratto", codice, std::string(c),
                   "il codice CNEL del contratto ha 4 caratteri, il primo una lettera (o "
                   "\"CDIV\")");
    }

    void denunciaIndividuale(const MeseDenuncia& m, pugi::xml_node di) {
        // A deletion of a declaration sent before carries nothing else to check.
        if (std::string_view(di.attribute("Elimina").as_string()) == "S") return;
        codiceContratto(m, di);

        // Hiring and leaving: the day of the declaration's month (the elements are written
        // only in the month they happen), so the worker's span in the month.
        int dal = 1;
        int al = m.giorni;
        const pugi::xml_node assunto = di.child("Assunzione").child("GiornoAssunzione");
        const pugi::xml_node cessato = di.child("Cessazione").child("GiornoCessazione");
        for (const pugi::xml_node g : {assunto, cessato}) {
            const auto giorno = intero(g.text().as_string());
            if (!g || !giorno) continue;
            if (*giorno < 1 || *giorno > m.giorni) {
                rileva(g.name(), g, g.text().as_string(),
                       fmt::format("il mese {:04}-{:02} ha {} giorni", m.anno, m.mese, m.giorni));
                continue;
            }
            (g == assunto ? dal : al) = static_cast<int>(*giorno);
        }
        if (dal > al) {
            rileva("GiornoCessazione", cessato, cessato.text().as_string(),
                   fmt::format("precede il giorno di assunzione {}", dal));
            return;
        }
        for (pugi::xml_node dr : di.children("DatiRetributivi"))
            datiRetributivi(m, di, dr, dal, al);
    }

    void datiRetributivi(const MeseDenuncia& m, pugi::xml_node di, pugi::xml_node dr, int dal,
                         int al) {
        const long long imponibile = centesimi(testo(dr, "Imponibile")).value_or(0);
        const long long contributo = centesimi(testo(dr, "Contributo")).value_or(0);
        const long long retribuiti = intero(testo(dr, "GiorniRetribuiti")).value_or(0);
        const long long contribuiti = intero(testo(dr, "GiorniContribuiti")).value_or(0);
        const long long oreContribuite = intero(testo(dr, "OreContribuite")).value_or(0);
        const bool imponibileZeroForzato =
            std::string_view(dr.attribute("ForzImpZero").as_string()) == "S";
        // The entertainment workers are declared by the day, with no weeks; a worker declared
        // by the week may carry the daily calendar of his wage-supplement events as well.
        const bool giornaliero = haFiglio(dr, "Giorno") && !haFiglio(dr, "Settimana");
        // A week not paid in full, or an event credited by INPS, lowers the pay of the month
        // with its days: the minimum base is then owed on the reduced time.
        bool eventi = haFiglio(dr, "DifferenzeAccredito");
        for (pugi::xml_node s : dr.children("Settimana"))
            eventi = eventi || std::string_view(testo(s, "TipoCopertura")) != "X" ||
                     haFiglio(s, "CodiceEvento");

        // Taxable pay and contribution go together (INPS's technical document, <Imponibile>
        // and <Contributo>): a base without its contribution, or a contribution without a base
        // unless the declarant forces the base to zero.
        if (imponibile > 0 && contributo == 0)
            rileva(
                "Contributo", dr.child("Contributo") ? dr.child("Contributo") : dr,
                testo(dr, "Contributo").data(),
                fmt::format("l'imponibile di {} euro non ha il suo contributo", imponibile / 100));
        if (contributo > 0 && imponibile == 0 && !imponibileZeroForzato)
            rileva("Imponibile", dr.child("Imponibile") ? dr.child("Imponibile") : dr,
                   testo(dr, "Imponibile").data(),
                   fmt::format("il contributo di {} euro non ha imponibile", euro(contributo)));

        // The days (or, for the part-time paid by the hour, the hours) that contributions are
        // paid for: INPS checks the minimum wage against them, so contributions without them
        // are refused (technical document, <GiorniContribuiti>).
        if ((imponibile > 0 || contributo > 0) && contribuiti == 0 && oreContribuite == 0) {
            if (dr.child("GiorniContribuiti"))
                rileva("GiorniContribuiti", dr.child("GiorniContribuiti"), "0",
                       "imponibile e contributo senza giorni contribuiti");
            else
                rilevaMancante("GiorniContribuiti", dr, "GiorniContribuiti",
                               "imponibile e contributo senza giorni contribuiti");
        }
        if (contribuiti > m.giorni)
            rileva("GiorniContribuiti", dr.child("GiorniContribuiti"),
                   testo(dr, "GiorniContribuiti").data(),
                   fmt::format("il mese {:04}-{:02} ha {} giorni", m.anno, m.mese, m.giorni));

        settimaneEGiorni(m, dr, dal, al, retribuiti, imponibile, imponibileZeroForzato,
                         giornaliero);
        differenzeEInformazioni(m, dr);

        // The minimum daily base of the year: the base of a full-time worker (not apprentice,
        // not part-time, not declared day by day as the entertainment workers, without events
        // in the month) is at least the minimum times the days contributed. The base is in
        // whole euro: one euro of rounding is allowed.
        const bool partTime = haFiglio(di, "PercPartTime") || haFiglio(di, "PercPartTimeMese");
        const auto minimale = minimaleGiornaliero(m.anno);
        if (minimale && contribuiti > 0 && oreContribuite == 0 && !giornaliero && !eventi &&
            !partTime && !haFiglio(di, "TipoApprendistato") && !haFiglio(dr, "RispettoMinimale") &&
            imponibile + 100 < contribuiti * *minimale)
            rileva(
                "Minimale", dr.child("Imponibile") ? dr.child("Imponibile") : dr,
                testo(dr, "Imponibile").data(),
                fmt::format("{} giorni contribuiti al minimale giornaliero {} di {} fanno {} "
                            "euro",
                            contribuiti, m.anno, euro(*minimale), euro(contribuiti * *minimale)));
    }

    // The weeks and the days of the month (INPS's technical document, <Settimana>,
    // <GiorniRetribuiti>, <SettimaneUtili>, <Giorno>): a week is one of the month's; the days
    // paid are at most the days from Monday to Saturday of the worker's span in the month, and
    // of the weeks declared paid in full or in part ("X", "2"), for the worker declared by the
    // week; at most the days declared paid for the worker declared day by day; paid weeks
    // have their pay.
    void settimaneEGiorni(const MeseDenuncia& m, pugi::xml_node dr, int dal, int al,
                          long long retribuiti, long long imponibile, bool imponibileZeroForzato,
                          bool giornaliero) {
        const int prima = settimanaInps(m, 1);
        const int ultima = settimanaInps(m, m.giorni);
        int ferialiPagati = 0;
        int settimanePagate = 0;
        bool settimane = false;
        for (pugi::xml_node s : dr.children("Settimana")) {
            settimane = true;
            const pugi::xml_node id = s.child("IdSettimana");
            const auto numero = intero(id.text().as_string());
            if (!numero) continue;
            if (*numero < prima || *numero > ultima) {
                rileva("Settimana", id, id.text().as_string(),
                       fmt::format("le settimane del mese {:04}-{:02} vanno dalla {} alla {}",
                                   m.anno, m.mese, prima, ultima));
                continue;
            }
            const std::string_view copertura = testo(s, "TipoCopertura");
            if (copertura == "X" || copertura == "2") {
                ++settimanePagate;
                ferialiPagati += giorniFeriali(m, dal, al, static_cast<int>(*numero));
            }
        }
        const pugi::xml_node nodoRetribuiti = dr.child("GiorniRetribuiti");
        long long pagati = 0;
        bool coperture = false;
        for (pugi::xml_node g : dr.children("Giorno")) {
            if (g.attribute("GG").as_int() > m.giorni)
                rileva("Giorno", g, g.attribute("GG").as_string(),
                       fmt::format("il mese {:04}-{:02} ha {} giorni", m.anno, m.mese, m.giorni),
                       "GG");
            const std::string_view copertura = testo(g, "TipoCoperturaGiorn");
            coperture = coperture || haFiglio(g, "TipoCoperturaGiorn");
            if (copertura == "X" || copertura == "2") ++pagati;
        }
        if (giornaliero) {
            if (coperture && retribuiti > pagati)
                rileva("GiorniRetribuiti", nodoRetribuiti, nodoRetribuiti.text().as_string(),
                       fmt::format("il calendario del mese ne dichiara retribuiti {}", pagati));
        } else {
            const int feriali = giorniFeriali(m, dal, al);
            if (retribuiti > feriali)
                rileva("GiorniRetribuiti", nodoRetribuiti, nodoRetribuiti.text().as_string(),
                       fmt::format("i giorni da lunedi' a sabato dal {} al {} del mese sono {}",
                                   dal, al, feriali));
            else if (settimane && retribuiti > ferialiPagati)
                rileva("GiorniRetribuiti", nodoRetribuiti, nodoRetribuiti.text().as_string(),
                       fmt::format("le settimane retribuite (\"X\" o \"2\") ne contano {}",
                                   ferialiPagati));
            if (settimanePagate > 0 && imponibile == 0 && !imponibileZeroForzato)
                rileva("Imponibile", dr.child("Imponibile") ? dr.child("Imponibile") : dr,
                       testo(dr, "Imponibile").data(),
                       fmt::format("{} settimane retribuite senza imponibile", settimanePagate));
        }
        // Useful weeks, in hundredths, are at most the weeks of the month.
        const pugi::xml_node utili = dr.child("SettimaneUtili");
        const auto centesimiSettimane = intero(utili.text().as_string());
        if (utili && centesimiSettimane && *centesimiSettimane > (ultima - prima + 1) * 100)
            rileva("SettimaneUtili", utili, utili.text().as_string(),
                   fmt::format("il mese {:04}-{:02} ha {} settimane ({} centesimi)", m.anno, m.mese,
                               ultima - prima + 1, (ultima - prima + 1) * 100));
    }

    // The differences to be credited are the month's totals of the events declared in the
    // weeks or days above them (the schema's own note on <DifferenzeAccredito>), so each event
    // credited is one of those; the additional information of a contribution item refers to
    // the declaration's month or to an earlier one (<InfoAggCausaliContrib>, <AnnoMeseRif>).
    void differenzeEInformazioni(const MeseDenuncia& m, pugi::xml_node dr) {
        for (pugi::xml_node d : dr.children("DifferenzeAccredito")) {
            const pugi::xml_node evento = d.child("CodiceEvento");
            const std::string_view codice = evento.text().as_string();
            bool dichiarato = false;
            for (pugi::xml_node s : dr.children("Settimana"))
                for (pugi::xml_node e : s.children("CodiceEvento"))
                    dichiarato = dichiarato || codice == e.text().as_string();
            for (pugi::xml_node g : dr.children("Giorno"))
                for (pugi::xml_node e : g.children("EventoGiorn"))
                    dichiarato = dichiarato || codice == testo(e, "CodiceEventoGiorn");
            if (!dichiarato)
                rileva("DifferenzeAccredito", evento, std::string(codice),
                       "evento accreditato che nessuna settimana o giorno del mese dichiara");
        }
        const std::string mese = fmt::format("{:04}-{:02}", m.anno, m.mese);
        for (pugi::xml_node i : dr.children("InfoAggCausaliContrib")) {
            const pugi::xml_node rif = i.child("AnnoMeseRif");
            const std::string_view periodo = rif.text().as_string();
            if (periodo.size() == 7 && std::string(periodo) > mese)
                rileva("AnnoMeseRif", rif, std::string(periodo),
                       "mese di riferimento successivo a quello della denuncia " + mese);
        }
    }

    // The amounts the quadrature of the company declaration sums for certain, by the element
    // that holds them and its parent; and the sections that hold amounts of either side that
    // depend on the code of the item, so that with them in the position a total is only known
    // to be at least the sum of the certain ones.
    struct Voce {
        std::string_view genitore, nome;
        bool debito;
    };
    static constexpr std::array<Voce, 5> voci{{
        {"DatiRetributivi", "Contributo", true},
        {"AltreADebito", "ImportoADebito", true},
        {"AltrePartiteADebito", "SommaADebito", true},
        {"AltreACredito", "ImportoACredito", false},
        {"AltrePartiteACredito", "SommaACredito", false},
    }};

    static bool sezioneNonClassificata(std::string_view nome) {
        constexpr std::array<std::string_view, 18> sezioni{"InfoAggCausaliContrib",
                                                           "Incentivo",
                                                           "ConguagliCIG",
                                                           "ConguagliASOCred",
                                                           "RecuperoPrestFondiSol",
                                                           "GestioneTFR",
                                                           "AziendaTFR",
                                                           "PrestazBancari",
                                                           "ContribAssistContrattuale",
                                                           "FondoIntegrativo",
                                                           "ContribuzioneAggiuntiva",
                                                           "Malattia",
                                                           "Maternita",
                                                           "GestioneANF",
                                                           "GestioneCIG",
                                                           "DatiParticolari",
                                                           "MesePrecedente",
                                                           "CIGPregressa"};
        for (const auto s : sezioni)
            if (s == nome) return true;
        // The item's code, beside its amount.
        if (nome == "CausaleADebito" || nome == "CausaleACredito") return false;
        const bool debito = nome.size() > 7 && nome.substr(nome.size() - 7) == "ADebito";
        const bool credito = nome.size() > 8 && nome.substr(nome.size() - 8) == "ACredito";
        if (!debito && !credito) return false;
        for (const auto& v : voci)
            if (v.genitore == nome || v.nome == nome) return false;
        return true;
    }

    // The quadrature of the company declaration (INPS's technical document,
    // <DatiQuadraturaRetrContr>): the number of individual declarations of the position, and the
    // totals in euro of the position's debit and credit items, individual and company ones.
    // Each item summed may have been rounded to the euro: half a euro an item is allowed.
    void quadratura(pugi::xml_node pos, int denunce) {
        const pugi::xml_node q = pos.child("DenunciaAziendale").child("DatiQuadraturaRetrContr");
        if (!q) return;
        const pugi::xml_node num = q.child("NumDenIndiv");
        if (intero(num.text().as_string()).value_or(-1) != denunce)
            rileva("NumDenIndiv", num, num.text().as_string(),
                   fmt::format("la posizione ha {} denunce individuali", denunce));

        long long somma[2] = {0, 0};  // debit, credit
        int conte[2] = {0, 0};
        bool incerto = false;
        for (const pugi::xpath_node& x : pos.select_nodes(".//*")) {
            const pugi::xml_node n = x.node();
            const std::string_view nome = n.name();
            if (nome == "DatiQuadraturaRetrContr" ||
                std::string_view(n.parent().name()) == "DatiQuadraturaRetrContr")
                continue;
            if (sezioneNonClassificata(nome)) incerto = true;
            for (const auto& v : voci) {
                if (v.nome != nome || v.genitore != n.parent().name()) continue;
                const int lato = v.debito ? 0 : 1;
                somma[lato] += centesimi(n.text().as_string()).value_or(0);
                ++conte[lato];
            }
        }
        const char* nomi[2] = {"TotaleADebito", "TotaleACredito"};
        for (int lato = 0; lato < 2; ++lato) {
            const pugi::xml_node totale = q.child(nomi[lato]);
            const auto dichiarato = centesimi(totale.text().as_string());
            if (!dichiarato) continue;
            const long long tolleranza = 50LL * (conte[lato] > 0 ? conte[lato] : 1);
            const bool sotto = *dichiarato + tolleranza < somma[lato];
            const bool sopra = !incerto && *dichiarato > somma[lato] + tolleranza;
            if (sotto || sopra)
                rileva(nomi[lato], totale, totale.text().as_string(),
                       fmt::format("{} le voci {} della posizione sommano {} euro",
                                   incerto ? "non meno di quanto" : "pari a quanto",
                                   lato == 0 ? "a debito" : "a credito", euro(somma[lato])));
        }
    }

    // A collaborator's base is declared with the rate of the separate scheme it pays
    // (technical document, <Collaboratore>), and the activity's period runs forward.
    void collaboratore(pugi::xml_node c) {
        if (std::string_view(c.attribute("Elimina").as_string()) == "S") return;
        const long long imponibile = centesimi(testo(c, "Imponibile")).value_or(0);
        if (imponibile > 0 && intero(testo(c, "Aliquota")).value_or(0) == 0)
            rileva("Aliquota", c.child("Aliquota") ? c.child("Aliquota") : c,
                   testo(c, "Aliquota").data(),
                   fmt::format("l'imponibile di {} euro non ha aliquota", imponibile / 100));
        const std::string_view dal = testo(c, "Dal");
        const std::string_view al = testo(c, "Al");
        if (!dal.empty() && !al.empty() && al < dal)
            rileva("Al", c.child("Al"), std::string(al),
                   fmt::format("precede l'inizio dell'attivita' {}", dal));
    }

    std::vector<RilievoUniemens>& rilievi_;
};

}  // namespace

std::vector<RilievoUniemens> ControllaDocumentoUniemens(const pugi::xml_document& documento) {
    std::vector<RilievoUniemens> rilievi;
    Controlli(rilievi).documento(documento);
    return rilievi;
}

std::vector<RilievoUniemens> ControllaFileUniemens(const std::string& percorso) {
    pugi::xml_document documento;
    const pugi::xml_parse_result esito = documento.load_file(percorso.c_str());
    if (!esito)
        return {
            {"File", "", "", "", "", percorso,
             fmt::format("file non letto: {} (posizione {})", esito.description(), esito.offset)}};
    return ControllaDocumentoUniemens(documento);
}

std::string TestoRilievoUniemens(const RilievoUniemens& r) {
    std::string dove;
    if (!r.azienda.empty()) dove += "azienda " + r.azienda;
    if (!r.posizione.empty())
        dove += (dove.empty() ? "" : ", ") + std::string("posizione ") + r.posizione;
    if (!r.lavoratore.empty())
        dove += (dove.empty() ? "" : ", ") + std::string("lavoratore ") + r.lavoratore;
    if (dove.empty()) dove = "mittente";
    return fmt::format("{}: {}: {} <{}>: {}", r.controllo, dove, r.elemento, r.valore, r.motivo);
}

}  // namespace kal::xml
