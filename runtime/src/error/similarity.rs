//! The Jaro-Winkler similarity of two names, which picks the "Did you mean" of an
//! unknown field.

/// How alike `a` and `b` are, from 0 (nothing in common) to 1 (equal), over their
/// chars. Every step, floating-point operations in their order included, is the one
/// of `strsim::jaro_winkler` 0.11, so that a suggestion never depends on which of the
/// two computed it.
pub(super) fn jaro_winkler(a: &str, b: &str) -> f64 {
    let (mut a, mut b) = (chars(a), chars(b));
    let sim = jaro(&mut a, &mut b);
    if sim > 0.7 {
        // A common prefix of up to four chars lifts the score.
        let mut prefix = 0;
        while prefix < 4 && prefix < a.len() && prefix < b.len() && a[prefix].0 == b[prefix].0 {
            prefix += 1;
        }
        sim + 0.1 * prefix as f64 * (1.0 - sim)
    } else {
        sim
    }
}

// Plain loops over one vector per name: chains of iterator adapters with their
// closures, or a second vector type, would each be more code to compile, for a
// computation that runs only when a name is unknown.

/// The chars of `text`, each with whether it matched a char of the other name.
fn chars(text: &str) -> Vec<(char, bool)> {
    let mut chars = Vec::with_capacity(text.len());
    for ch in text.chars() {
        chars.push((ch, false));
    }
    chars
}

/// The Jaro similarity: a char of `a` matches the first unmatched equal char of `b`
/// no further away than half the longer length, less one; matched chars that come
/// in a different order count as half a transposition each.
fn jaro(a: &mut [(char, bool)], b: &mut [(char, bool)]) -> f64 {
    if a.is_empty() && b.is_empty() {
        return 1.0;
    }
    if a.is_empty() || b.is_empty() {
        return 0.0;
    }
    let reach = (a.len().max(b.len()) / 2).saturating_sub(1);
    let mut matches = 0_usize;
    // By index: `iter_mut().enumerate()` would compile its adapter here.
    let mut i = 0;
    while i < a.len() {
        let end = (i + reach + 1).min(b.len());
        let mut j = i.saturating_sub(reach);
        while j < end {
            if !b[j].1 && b[j].0 == a[i].0 {
                a[i].1 = true;
                b[j].1 = true;
                matches += 1;
                break;
            }
            j += 1;
        }
        i += 1;
    }
    if matches == 0 {
        return 0.0;
    }
    // The n-th matched char of `a` against the n-th matched char of `b`.
    let mut transpositions = 0_usize;
    let mut j = 0;
    for &(ch, matched) in &*a {
        if matched {
            while !b[j].1 {
                j += 1;
            }
            if ch != b[j].0 {
                transpositions += 1;
            }
            j += 1;
        }
    }
    transpositions /= 2;
    let m = matches as f64;
    ((m / a.len() as f64) + (m / b.len() as f64) + ((matches - transpositions) as f64 / m)) / 3.0
}

#[cfg(test)]
mod tests {
    use super::jaro_winkler;

    /// Asserts the two computations agree to the bit on every pair.
    fn agree(pairs: impl IntoIterator<Item = (String, String)>) {
        for (a, b) in pairs {
            let (ours, theirs) = (jaro_winkler(&a, &b), strsim::jaro_winkler(&a, &b));
            assert_eq!(
                ours.to_bits(),
                theirs.to_bits(),
                "{a:?} {b:?}: {ours} against {theirs}"
            );
        }
    }

    #[test]
    fn equals_strsim_on_chosen_pairs() {
        let pairs = [
            // the suggestions the runtime's and the derives' tests expect
            ("nmae", "name"),
            ("nmae", "value"),
            ("colr", "colour"),
            ("colr", "color"),
            ("x", "name"),
            ("rename_al", "rename"),
            ("rename_al", "rename_all"),
            ("alhpa", "alpha"),
            ("alhpa", "beta"),
            ("verbsoe", "verbose"),
            ("count::x", "count"),
            ("tunde", "tuned"),
            ("attr", "attrs"),
            ("skp", "skip"),
            ("skipped", "skipped"),
            // empty, one char, no window at all (lengths up to 3)
            ("", ""),
            ("", "a"),
            ("a", ""),
            ("a", "a"),
            ("a", "b"),
            ("ab", "ba"),
            ("abc", "cab"),
            ("abc", "abd"),
            // transpositions, repeats, a first match that takes the char a later one wanted
            ("martha", "marhta"),
            ("dixon", "dicksonx"),
            ("jellyfish", "smellyfish"),
            ("aaaa", "aa"),
            ("abab", "baba"),
            ("aabba", "ababa"),
            ("crate_path", "crate"),
            // prefixes past four chars, case, separators
            ("forward_attrs", "forward_attr"),
            ("Name", "name"),
            ("rename-all", "rename_all"),
            // chars beyond ASCII count as one each
            ("naïve", "naive"),
            ("größe", "grosse"),
            ("e\u{301}t\u{e9}", "\u{e9}t\u{e9}"),
            ("日本語", "日本"),
            ("🦀crab", "crab🦀"),
        ];
        agree(pairs.map(|(a, b)| (a.to_owned(), b.to_owned())));
        agree(pairs.map(|(a, b)| (b.to_owned(), a.to_owned())));
    }

    #[test]
    fn equals_strsim_on_generated_pairs() {
        // Short words over a small alphabet hit every branch: repeats, windows that
        // end early, no matches, full matches, all transposition counts.
        let mut state = 0x2545_f491_4f6c_dd1d_u64;
        let mut next = move || {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            state
        };
        let mut word = move || {
            let len = (next() % 9) as usize;
            (0..len)
                .map(|_| ['a', 'b', 'c', 'é'][(next() % 4) as usize])
                .collect::<String>()
        };
        agree((0..20_000).map(|_| (word(), word())));
    }
}
