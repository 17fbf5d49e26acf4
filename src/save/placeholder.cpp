// placeholder until this folder's first class lands
