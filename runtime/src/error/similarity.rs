//! The Jaro-Winkler similarity of two names, which picks the "Did you mean" of an
//! unknown field.

/// How alike `a` and `b` are, from 0 (nothing in common) to 1 (equal), over their
/// chars. Every step, floating-point operations in their order included, is the one
/// of `strsim::jaro_winkler` 0.11, so that a suggestion never depends on which of the
/// two computed it.
pub(super) fn jaro_winkler(a: &str, b: &str) -> f64 {
    let a: Vec<char> = a.chars().collect();
    let b: Vec<char> = b.chars().collect();
    let sim = jaro(&a, &b);
    if sim > 0.7 {
        // A common prefix of up to four chars lifts the score.
        let prefix = a.iter().take(4).zip(&b).take_while(|(x, y)| x == y).count();
        sim + 0.1 * prefix as f64 * (1.0 - sim)
    } else {
        sim
    }
}

/// The Jaro similarity: a char of `a` matches the first unmatched equal char of `b`
/// no further away than half the longer length, less one; matched chars that come
/// in a different order count as half a transposition each.
fn jaro(a: &[char], b: &[char]) -> f64 {
    if a.is_empty() && b.is_empty() {
        return 1.0;
    }
    if a.is_empty() || b.is_empty() {
        return 0.0;
    }
    let reach = (a.len().max(b.len()) / 2).saturating_sub(1);
    let mut a_matched = vec![false; a.len()];
    let mut b_matched = vec![false; b.len()];
    let mut matches = 0_usize;
    for (i, ch) in a.iter().enumerate() {
        let window = i.saturating_sub(reach)..(i + reach + 1).min(b.len());
        if let Some(j) = window.into_iter().find(|&j| !b_matched[j] && b[j] == *ch) {
            a_matched[i] = true;
            b_matched[j] = true;
            matches += 1;
        }
    }
    if matches == 0 {
        return 0.0;
    }
    let in_order = |chars: &[char], matched: &[bool]| {
        let pairs = chars.iter().zip(matched).filter(|(_, m)| **m);
        pairs.map(|(ch, _)| *ch).collect::<Vec<char>>()
    };
    let (a_order, b_order) = (in_order(a, &a_matched), in_order(b, &b_matched));
    let transpositions = a_order.iter().zip(&b_order).filter(|(x, y)| x != y).count() / 2;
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
